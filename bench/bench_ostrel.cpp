#include "kit/testing/ManualClock.h"
#include "platform/fake/FakeMonitors.h"
#include "platform/fake/FakeWindowControl.h"
#include "platform/fake/FakeWindowTrust.h"
#include "platform/fake/FakeWorkspace.h"
#include "platform/Workspace.h"
#include "platform/linux/LinuxDesktop.h"
#include "platform/linux/X11Connection.h"
#include "platform/tests/ProbePrograms.h"
#include "spices/Ostrel/OstrelSpice.h"

#include <QSignalSpy>
#include <QTest>

// What the window placer costs while it steeps: one 2-second poll that finds
// nothing changed (on the fakes: the spice's own share; on the real desktop:
// with the window layer's queries), and one placement on the real desktop,
// the window manager's answer awaited. Run inside scripts/desktop:
//   bench_ostrel [-iterations N]
class BenchOstrel : public QObject {
  Q_OBJECT
  LinuxDesktop linux_;
  ManualClock clock_;
  std::unique_ptr<ProbeProgram> front_;

  Context real() { return Context{&clock_, nullptr, nullptr, linux_.desktop()}; }
  // Every notification the spice made, to show an idle poll makes none.
  static int notifications(const OstrelSpice& spice, const std::function<void()>& run) {
    QSignalSpy a(&spice, &OstrelSpice::frontmostChanged), b(&spice, &OstrelSpice::screensChanged),
        c(&spice, &OstrelSpice::hasAccessibilityChanged);
    run();
    return int(a.count() + b.count() + c.count());
  }

 private slots:
  void initTestCase() {
    QVERIFY2(X11Connection::open(), "no X server: run inside scripts/desktop");
    front_ = std::make_unique<ProbeProgram>(QStringList{"--class", "bench,Bench", "--title", "Bench"});
    QVERIFY(front_->ready());
    Workspace* workspace = linux_.desktop().workspace;
    QTRY_VERIFY(workspace->frontmostApplication() && workspace->frontmostApplication()->name == "Bench");
  }

  void idlePollOnFakes() {
    ManualClock clock;
    FakeWindowTrust trust(WindowTrust::Denial::None);
    FakeWorkspace workspace;
    FakeWindowControl windows;
    FakeMonitors monitors;
    Monitor main;
    main.frame = QRect(0, 0, 2560, 1440);
    main.visibleFrame = QRect(0, 28, 2560, 1412);
    main.isMain = true;
    monitors.setMonitors({main, main});
    const RunningApp app{"quill", "Quill", 7};
    workspace.setFrontmost(app);
    windows.setFocused(windows.addWindow({app, "Notes", QRect(10, 40, 800, 600), {}, false}));
    OstrelSpice spice(Context{&clock, nullptr, nullptr, Desktop{nullptr, &trust, nullptr, &workspace, nullptr, &windows, &monitors}});
    spice.steep();
    const int told = notifications(spice, [&] { QBENCHMARK { clock.advance(seconds(2)); } });
    QCOMPARE(told, 0);
  }

  void idlePollOnTheDesktop() {
    OstrelSpice spice(real());
    spice.steep();
    QVERIFY(spice.frontmost());
    const int told = notifications(spice, [&] { QBENCHMARK { clock_.advance(seconds(2)); } });
    QCOMPARE(told, 0);
  }

  // From one seat to another and back: the main thread's share, the window
  // manager's answer coming later.
  void placeOnTheDesktop() {
    OstrelSpice spice(real());
    spice.steep();
    const Seat seats[] = {Seat::left, Seat::right};
    int i = 0;
    QBENCHMARK { QVERIFY(spice.place(seats[i++ % 2])); }
  }
};

QTEST_MAIN(BenchOstrel)
#include "bench_ostrel.moc"

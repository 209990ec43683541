#include "kit/Context.h"
#include "kit/QmlSetup.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/MemoryDefaults.h"
#include "platform/linux/DesktopEntries.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11Workspace.h"
#include "platform/tests/ProbePrograms.h"
#include "spices/Nerrin/NerrinSpice.h"
#include "spices/Nerrin/testing/RecordingAlert.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <sys/resource.h>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_NerrinPlugin)

namespace {

double processorMicroseconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e6 + use.ru_utime.tv_usec + use.ru_stime.tv_usec;
}

}  // namespace

// What a focus session costs, on a real desktop (run inside scripts/desktop):
// one sweep with forty windows on the desktop, the listed programs already
// put away (a session's every second), and the running view shown for five
// seconds on the real clock: processor time and frames drawn.
//   bench_nerrin [-iterations N]
class BenchNerrin : public QObject {
  Q_OBJECT
  std::unique_ptr<X11Connection> x_ = X11Connection::open();
  DesktopEntries entries_;
  X11Workspace workspace_{x_.get(), entries_};
  std::unique_ptr<ProbeProgram> many_, one_, other_;

 private slots:
  void initTestCase() {
    prepareQml();
    QVERIFY2(x_, "no X server: run inside scripts/desktop");
    many_ = std::make_unique<ProbeProgram>(QStringList{"--class", "many,Many"}, 38);
    one_ = std::make_unique<ProbeProgram>(QStringList{"--class", "one,One"});
    other_ = std::make_unique<ProbeProgram>(QStringList{"--class", "other,Other"});
    QVERIFY(many_->ready() && one_->ready() && other_->ready());
  }

  void sweepWithFortyWindows() {
    ManualClock clock;
    MemoryDefaults defaults;
    Context context{&clock, &defaults, nullptr, {}};
    context.desktop.workspace = &workspace_;
    NerrinSpice spice(context, std::make_unique<RecordingAlert>());
    spice.setIsEnabled(true);
    spice.steep();
    spice.block({"Many", "Many"});
    spice.block({"One", "One"});
    spice.setPlannedMinutes(24 * 60);
    spice.start();
    QTRY_VERIFY(probe::wmState(one_->window()) == "Iconic" && probe::wmState(many_->window(37)) == "Iconic");
    const double before = processorMicroseconds();
    int sweeps = 0;
    QBENCHMARK {
      clock.advance(seconds(1));
      ++sweeps;
    }
    qInfo("%.0f µs of processor time per sweep", (processorMicroseconds() - before) / sweeps);
    // QtTest may run this again: the windows stay away for the next run.
    spice.endSession(false);
  }

  // A session of `minutes` shown; the ring animates only steps of a pixel or more.
  void runningViewShownForFiveSeconds_data() {
    QTest::addColumn<qint64>("minutes");
    QTest::newRow("25 minutes") << qint64(25);
    QTest::newRow("1 minute") << qint64(1);
  }
  void runningViewShownForFiveSeconds() {
    QFETCH(qint64, minutes);
    SystemClock clock;
    MemoryDefaults defaults;
    Context context{&clock, &defaults, nullptr, {}};
    QQmlEngine engine;
    prepareEngine(&engine, context);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Orvik.Nerrin\nRunning { width: 520 }", QUrl());
    const Session session{clock.wallNow(), minutes, 0};
    std::unique_ptr<QObject> made(component.createWithInitialProperties({{"session", QVariant::fromValue(session)}}));
    auto* view = qobject_cast<QQuickItem*>(made.get());
    QVERIFY2(view, qPrintable(component.errorString()));
    QQuickWindow window;
    window.resize(560, 160);
    view->setParentItem(window.contentItem());
    int frames = 0;
    connect(&window, &QQuickWindow::frameSwapped, this, [&] { ++frames; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    frames = 0;
    const double before = processorMicroseconds();
    QTest::qWait(5000);
    qInfo("%d frames and %.1f ms of processor time in 5 s", frames, (processorMicroseconds() - before) / 1000);
  }
};

QTEST_MAIN(BenchNerrin)
#include "bench_nerrin.moc"

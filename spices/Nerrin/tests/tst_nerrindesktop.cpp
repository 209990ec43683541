#include "kit/Context.h"
#include "kit/Orvik.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/MemoryDefaults.h"
#include "platform/linux/DesktopEntries.h"
#include "platform/linux/X11Workspace.h"
#include "platform/tests/ProbePrograms.h"
#include "spices/Nerrin/NerrinSpice.h"
#include "spices/Nerrin/linux/MessageBoxAlert.h"
#include "spices/Nerrin/testing/RecordingAlert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The spice on the headless desktop's X server and openbox, keeping programs
// of another process away.
class TestNerrinDesktop : public QObject {
  Q_OBJECT

  std::unique_ptr<X11Connection> x_ = X11Connection::open();

  static std::optional<RunningApp> program(const Workspace& workspace, qint64 pid) {
    for (const RunningApp& app : workspace.runningApplications()) {
      if (app.pid == pid) return app;
    }
    return std::nullopt;
  }
  static std::optional<Blocked> offered(const NerrinSpice& spice, const QString& name) {
    for (const QVariant& v : spice.runningApps()) {
      if (v.value<Blocked>().name == name) return v.value<Blocked>();
    }
    return std::nullopt;
  }

 private slots:
  void initTestCase() {
    qunsetenv("WAYLAND_DISPLAY");
    QVERIFY(x_);
  }

  void aSessionKeepsTheListedProgramAwayUntilItEnds() {
    // Programs of another process with desktop entries in a private $XDG_DATA_DIRS.
    const ProbeEntries probeEntries;
    DesktopEntries entries;
    X11Workspace workspace(x_.get(), entries);
    ProbeProgram quill({"--class", "quill,QuillWindow"}, 2);
    ProbeProgram lark({"--class", "larkwin,LarkWindow", "--gtk-app-id", "lark"});
    QVERIFY(quill.ready() && lark.ready());
    ManualClock clock;
    MemoryDefaults defaults;
    Context context{&clock, &defaults, nullptr, {}};
    context.desktop.workspace = &workspace;
    auto recording = std::make_unique<RecordingAlert>();
    RecordingAlert* alert = recording.get();
    NerrinSpice spice(context, std::move(recording));
    spice.setIsEnabled(true);
    spice.steep();

    // Offered by the names their entries give.
    QTRY_VERIFY_WITH_TIMEOUT(offered(spice, "Quill") && offered(spice, "Lark"), 5000);
    QCOMPARE(offered(spice, "Quill")->bundleID, QString("org.example.Quill"));
    spice.block(*offered(spice, "Quill"));
    spice.setPlannedMinutes(1);
    spice.start();
    QTRY_COMPARE(probe::wmState(quill.window(0)), QString("Iconic"));
    QTRY_COMPARE(probe::wmState(quill.window(1)), QString("Iconic"));
    QCOMPARE(probe::wmState(lark.window()), QString("Normal"));

    // The user reaches for it: counted, and put away again at the next sweep.
    probe::run("xdotool", {"windowactivate", QString::number(quill.window(0))});
    QTRY_VERIFY_WITH_TIMEOUT(program(workspace, quill.pid()) && program(workspace, quill.pid())->active, 5000);
    const qint64 before = spice.session()->interruptions;
    clock.advance(seconds(1));
    QCOMPARE(spice.session()->interruptions, before + 1);
    QTRY_COMPARE(probe::wmState(quill.window(0)), QString("Iconic"));
    QCOMPARE(probe::wmState(lark.window()), QString("Normal"));

    // The end brings both of its windows back.
    clock.advance(seconds(60));
    QVERIFY(!spice.session());
    QCOMPARE(alert->shown.size(), 1);
    QTRY_COMPARE(probe::wmState(quill.window(0)), QString("Normal"));
    QTRY_COMPARE(probe::wmState(quill.window(1)), QString("Normal"));
  }

  // With its own message box: the tick that ends a 0-minute session opens the
  // box and returns, no event loop of its own running; the box comes over the
  // program in front in the program's colours, and its answer reaches the spice.
  void theEndAlertComesToTheFrontWithoutANestedLoop() {
    ProbeProgram lark({"--class", "larkwin,LarkWindow", "--gtk-app-id", "lark"});
    QVERIFY(lark.ready());
    probe::run("xdotool", {"windowactivate", QString::number(lark.window())});
    QTRY_COMPARE(probe::activeWindow(), lark.window());

    ManualClock clock;
    MemoryDefaults defaults;
    NerrinSpice spice(Context{&clock, &defaults, nullptr, {}}, std::make_unique<MessageBoxAlert>());
    spice.setIsEnabled(true);
    spice.steep();
    spice.block({"lark", "Lark"});
    spice.setPlannedMinutes(0);
    spice.start();

    // A nested loop would run this timer while the tick still waits.
    bool ranInsideTheTick = false;
    bool ticking = true;
    QTimer::singleShot(0, this, [&] {
      ranInsideTheTick = ticking;
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && ticking)
        box->buttons().first()->click();
    });
    clock.advance(seconds(1));
    ticking = false;
    QVERIFY(!ranInsideTheTick);
    QVERIFY(!spice.session());
    QVERIFY(spice.isAlertShowing());
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(QStringList({box->text(), box->informativeText(), box->buttons().first()->text()}),
             QStringList({"Session finished.", "Nerrin is out of the way. Your apps are back.", "Thanks"}));
    QCOMPARE(box->palette().color(QPalette::Window), Orvik::kettle());
    QCOMPARE(box->palette().color(QPalette::WindowText), Orvik::malai());
    QTRY_COMPARE_WITH_TIMEOUT(probe::activeWindow(), box->winId(), 5000);

    box->buttons().first()->click();
    QVERIFY(!spice.isAlertShowing());
    QTRY_VERIFY(!QApplication::activeModalWidget());
  }
};

QTEST_MAIN(TestNerrinDesktop)
#include "tst_nerrindesktop.moc"

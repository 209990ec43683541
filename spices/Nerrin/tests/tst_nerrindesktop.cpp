#include "kit/Context.h"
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
#include <QElapsedTimer>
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

  // On the real clock, with its own message box: the first tick of a
  // 0-minute session ends it, and the box it opens from inside that tick
  // comes over the program in front and waits for its answer.
  void theEndAlertComesToTheFrontAndWaits() {
    ProbeProgram lark({"--class", "larkwin,LarkWindow", "--gtk-app-id", "lark"});
    QVERIFY(lark.ready());
    probe::run("xdotool", {"windowactivate", QString::number(lark.window())});
    QTRY_COMPARE(probe::activeWindow(), lark.window());

    SystemClock clock;
    MemoryDefaults defaults;
    NerrinSpice spice(Context{&clock, &defaults, nullptr, {}}, std::make_unique<MessageBoxAlert>());
    spice.setIsEnabled(true);
    spice.steep();
    spice.block({"lark", "Lark"});
    spice.setPlannedMinutes(0);

    QStringList texts;
    bool inFront = false;
    bool ended = false;
    QElapsedTimer waited;
    waited.start();
    // Looks from inside the box's own wait, as the user would, then answers it.
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->buttons().isEmpty()) return;
      texts = QStringList{box->text(), box->informativeText(), box->buttons().first()->text()};
      inFront = probe::activeWindow() == box->winId();
      ended = !spice.session();
      if (inFront || waited.elapsed() > 5000) box->buttons().first()->click();
    });
    look.start(50);
    spice.start();
    QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty() && !QApplication::activeModalWidget(), 10000);
    QCOMPARE(texts, QStringList({"Session finished.", "Nerrin is out of the way. Your apps are back.", "Thanks"}));
    QVERIFY(inFront);
    QVERIFY(ended);
    QVERIFY(!spice.session());
  }
};

QTEST_MAIN(TestNerrinDesktop)
#include "tst_nerrindesktop.moc"

#include "platform/linux/X11Workspace.h"
#include "platform/tests/ProbePrograms.h"
#include "platform/tests/X11Probes.h"

#include <QTest>

// Against the headless desktop's X server and openbox.
class TestX11Workspace : public QObject {
  Q_OBJECT

  std::unique_ptr<X11Connection> x_ = X11Connection::open();
  // Programs of another process whose desktop entries live in a private $XDG_DATA_DIRS.
  std::unique_ptr<ProbeEntries> probeEntries_;
  std::unique_ptr<DesktopEntries> entries_;
  std::unique_ptr<X11Workspace> workspace_;

  // The running program of `pid`, once there is one that `holds`.
  std::optional<RunningApp> program(qint64 pid, const std::function<bool(const RunningApp&)>& holds = {}) {
    std::optional<RunningApp> found;
    const auto look = [&] {
      found.reset();
      for (const RunningApp& app : workspace_->runningApplications()) {
        if (app.pid == pid) found = app;
      }
      return found && (!holds || holds(*found));
    };
    return QTest::qWaitFor(look, 5000) ? found : std::nullopt;
  }

 private slots:
  void initTestCase() {
    qunsetenv("WAYLAND_DISPLAY");
    QVERIFY(x_);
    probeEntries_ = std::make_unique<ProbeEntries>();
    entries_ = std::make_unique<DesktopEntries>();
    workspace_ = std::make_unique<X11Workspace>(x_.get(), *entries_);
  }

  void namesTheActiveWindowsProgram_data() {
    QTest::addColumn<QByteArray>("instance");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("name");
    QTest::newRow("from its desktop entry") << QByteArray("orvikprobe") << QByteArray("OrvikProbe")
                                            << "orvik-probe" << "Probe Editor";
    QTest::newRow("no entry: the class") << QByteArray("nameless") << QByteArray("Nameless") << "Nameless"
                                         << "Nameless";
  }
  void namesTheActiveWindowsProgram() {
    QFETCH(QByteArray, instance);
    QFETCH(QByteArray, className);
    QFETCH(QString, identifier);
    QFETCH(QString, name);
    DesktopEntries entries;
    X11Workspace workspace(x_.get(), entries);
    ProbeWindow probe(instance, className);
    QTRY_VERIFY_WITH_TIMEOUT(workspace.frontmostApplication() && workspace.frontmostApplication()->name == name, 5000);
    QCOMPARE(workspace.frontmostApplication()->identifier, identifier);
    // Our own window, known by our process.
    QVERIFY(workspace.frontmostApplication()->isThisProgram);
  }

  void offersProgramsByTheirEntries() {
    ProbeProgram quill({"--class", "quill,QuillWindow"}, 2);
    ProbeProgram lark({"--class", "larkwin,LarkWindow", "--gtk-app-id", "lark"});
    ProbeProgram palette({"--class", "palette,Palette", "--skip-taskbar"});
    QVERIFY(quill.ready() && lark.ready() && palette.ready());
    const auto q = program(quill.pid());
    QVERIFY(q);
    QCOMPARE(q->identifier, QString("org.example.Quill"));
    QCOMPARE(q->name, QString("Quill"));
    QVERIFY(q->regular && !q->hidden && !q->isThisProgram);
    const auto l = program(lark.pid());
    QVERIFY(l);
    QCOMPARE(l->identifier, QString("lark"));
    QCOMPARE(l->name, QString("Lark"));
    const auto p = program(palette.pid());
    QVERIFY(p);
    QCOMPARE(p->identifier, QString("Palette"));
    QVERIFY(!p->regular);
    // One entry per process, however many windows; the panel is the desktop's own.
    const QList<RunningApp> all = workspace_->runningApplications();
    QCOMPARE(std::count_if(all.cbegin(), all.cend(), [&](const RunningApp& a) { return a.pid == quill.pid(); }), 1);
    QVERIFY(std::none_of(all.cbegin(), all.cend(), [](const RunningApp& a) { return a.identifier == "panel"; }));
  }

  void hidesOneProgramAndBringsItBack() {
    ProbeProgram quill({"--class", "quill,QuillWindow"}, 2);
    ProbeProgram lark({"--class", "larkwin,LarkWindow", "--gtk-app-id", "lark"});
    QVERIFY(quill.ready() && lark.ready());
    const auto q = program(quill.pid());
    QVERIFY(q);
    workspace_->hide(*q);
    QTRY_COMPARE(probe::wmState(quill.window(0)), QString("Iconic"));
    QTRY_COMPARE(probe::wmState(quill.window(1)), QString("Iconic"));
    QCOMPARE(probe::wmState(lark.window()), QString("Normal"));
    QVERIFY(program(quill.pid(), [](const RunningApp& a) { return a.hidden; }));
    QVERIFY(program(lark.pid(), [](const RunningApp& a) { return !a.hidden; }));

    workspace_->unhide(*q);
    QTRY_COMPARE(probe::wmState(quill.window(0)), QString("Normal"));
    QTRY_COMPARE(probe::wmState(quill.window(1)), QString("Normal"));
    QVERIFY(program(quill.pid(), [](const RunningApp& a) { return !a.hidden; }));
  }

  void knowsWhichProgramIsActive() {
    ProbeProgram quill({"--class", "quill,QuillWindow"});
    ProbeProgram lark({"--class", "larkwin,LarkWindow", "--gtk-app-id", "lark"});
    QVERIFY(quill.ready() && lark.ready());
    for (const ProbeProgram* front : {&quill, &lark}) {
      probe::run("xdotool", {"windowactivate", QString::number(front->window())});
      const ProbeProgram* back = front == &quill ? &lark : &quill;
      QVERIFY(program(front->pid(), [](const RunningApp& a) { return a.active; }));
      QVERIFY(program(back->pid(), [](const RunningApp& a) { return !a.active; }));
    }
  }

  void nothingUnderWayland() {
    ProbeProgram quill({"--class", "quill,QuillWindow"});
    ProbeProgram lark({"--class", "larkwin,LarkWindow", "--gtk-app-id", "lark"});
    const auto q = program(quill.pid());
    const auto l = program(lark.pid());
    QVERIFY(q && l);
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    X11Workspace workspace(x_.get(), *entries_);
    const bool nothing = !workspace.frontmostApplication() && workspace_->runningApplications().isEmpty();
    workspace_->hide(*q);
    qunsetenv("WAYLAND_DISPLAY");
    QVERIFY(nothing);
    // The window manager takes requests in order: once the later one is done,
    // an earlier one would have been too.
    workspace_->hide(*l);
    QTRY_COMPARE(probe::wmState(lark.window()), QString("Iconic"));
    QCOMPARE(probe::wmState(quill.window()), QString("Normal"));
  }

 private:
  ProbeDataHome home_;
};

QTEST_MAIN(TestX11Workspace)
#include "tst_x11workspace.moc"

#include "platform/linux/DesktopEntries.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowControl.h"
#include "platform/linux/X11Workspace.h"
#include "platform/tests/ProbePrograms.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Against the headless desktop's openbox, with windows of another process.
// Its one monitor has its top-left at the root's, so global coordinates are
// root coordinates here (tst_qtmonitors moves the origin).
class TestX11WindowControl : public QObject {
  Q_OBJECT

  QTemporaryDir apps_;
  std::unique_ptr<DesktopEntries> entries_;
  std::unique_ptr<X11Connection> x_;  // the one the code under test is lent
  std::unique_ptr<X11Connection> reader_;  // the test's own eyes on the server
  std::unique_ptr<X11Workspace> workspace_;
  std::unique_ptr<X11WindowControl> control_;

  // The program in front once it is `name`'s.
  std::optional<RunningApp> frontmostNamed(const QString& name) {
    std::optional<RunningApp> app;
    const bool found =
        QTest::qWaitFor([&] { return (app = workspace_->frontmostApplication()) && app->name == name; }, 5000);
    return found ? app : std::nullopt;
  }

 private slots:
  void initTestCase() {
    qunsetenv("WAYLAND_DISPLAY");
    QFile entry(apps_.filePath("probe-editor.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Probe Editor\nStartupWMClass=ProbeEditor\n");
    entry.close();
    entries_ = std::make_unique<DesktopEntries>(QStringList{apps_.path()});
    x_ = X11Connection::open();
    reader_ = X11Connection::open();
    QVERIFY(x_ && reader_);
    workspace_ = std::make_unique<X11Workspace>(x_.get(), *entries_);
    control_ = std::make_unique<X11WindowControl>(x_.get(), *entries_);
  }

  void describesTheFrontmostProgramAndItsWindow_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("title");
    QTest::newRow("desktop entry, EWMH title") << QStringList{"--class", "editor,ProbeEditor", "--title", "Notes — draft"}
                                               << "Probe Editor" << "probe-editor" << "Notes — draft";
    QTest::newRow("no entry: the class, ICCCM title")
        << QStringList{"--class", "plain,PlainTool", "--title", "Plain", "--wm-name-only"} << "PlainTool"
        << "PlainTool" << "Plain";
  }
  void describesTheFrontmostProgramAndItsWindow() {
    QFETCH(QStringList, args);
    QFETCH(QString, name);
    QFETCH(QString, identifier);
    QFETCH(QString, title);
    ProbeProgram probe(args);
    QVERIFY(probe.ready());
    const auto app = frontmostNamed(name);
    QVERIFY(app);
    QCOMPARE(app->identifier, identifier);
    QCOMPARE(app->pid, probe.pid());
    QVERIFY(!app->isThisProgram);
    QVERIFY(app->active && app->regular && !app->hidden);
    const auto window = control_->focusedWindow(*app);
    QCOMPARE(window, std::optional<WindowControl::WindowId>(probe.window()));
    QCOMPARE(control_->title(*window), std::optional<QString>(title));
  }

  // This program is known by its process alone; a window that names no process is another's.
  void thisProgramIsKnownByItsProcess_data() {
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<bool>("ours");
    QTest::newRow("our process") << QCoreApplication::applicationPid() << true;
    QTest::newRow("no process") << qint64(0) << false;
  }
  void thisProgramIsKnownByItsProcess() {
    QFETCH(qint64, pid);
    QFETCH(bool, ours);
    ProbeProgram probe({"--class", "who,Whose", "--pid", QString::number(pid)});
    QVERIFY(probe.ready());
    const auto app = frontmostNamed("Whose");
    QVERIFY(app);
    QCOMPARE(app->pid, pid);
    QCOMPARE(app->isThisProgram, ours);
    QCOMPARE(control_->focusedWindow(*app), std::optional<WindowControl::WindowId>(probe.window()));
  }

  void aDesktopInFrontHasNoWindow() {
    ProbeProgram editor({"--class", "editor,ProbeEditor"});
    QVERIFY(frontmostNamed("Probe Editor"));
    ProbeProgram desktop({"--class", "desk,Desk", "--type", "desktop", "--geometry", "1280x800+0+0"});
    QVERIFY(desktop.ready());
    // A click on the bare desktop, away from the editor, gives it the focus.
    probe::run("xdotool", {"mousemove", "1000", "600", "click", "1"});
    QTRY_COMPARE(probe::activeWindow(), desktop.window());
    // Its program is in front, with no window to set down.
    const auto app = frontmostNamed("Desk");
    QVERIFY(app);
    QVERIFY(!app->regular);
    QVERIFY(!control_->focusedWindow(*app));
  }

  void anotherProgramsFocusIsNotItsWindow() {
    ProbeProgram first({"--class", "first,First"});
    const auto app = frontmostNamed("First");
    QVERIFY(app);
    ProbeProgram second({"--class", "second,Second"});
    QVERIFY(frontmostNamed("Second"));
    QVERIFY(!control_->focusedWindow(*app));
  }

  // The outer frame the user sees, read back independently: openbox's frame
  // window around the client, less the shadow the client draws itself.
  void setsTheOuterFrameExactly_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QMargins>("shadow");
    QTest::addColumn<QRect>("target");
    const QStringList plain{"--class", "placed,Placed", "--geometry", "300x200+400+300"};
    QTest::newRow("left half below the panel") << plain << QMargins() << QRect(0, 28, 640, 772);
    QTest::newRow("bottom-right quarter") << plain << QMargins() << QRect(640, 414, 640, 386);
    QTest::newRow("odd sizes") << plain << QMargins() << QRect(193, 117, 897, 611);
    QTest::newRow("maximised first") << plain + QStringList{"--maximize"} << QMargins() << QRect(128, 105, 1024, 618);
    // The frame it had maximised: only the restored border tells the request apart.
    QTest::newRow("maximised, to the frame it fills") << plain + QStringList{"--maximize"} << QMargins()
                                                      << QRect(0, 28, 1280, 772);
    QTest::newRow("client-side shadow") << plain + QStringList{"--gtk-extents", "12,14,10,16"}
                                        << QMargins(12, 10, 14, 16) << QRect(0, 28, 1280, 386);
  }
  void setsTheOuterFrameExactly() {
    QFETCH(QStringList, args);
    QFETCH(QMargins, shadow);
    QFETCH(QRect, target);
    ProbeProgram probe(args);
    QVERIFY(probe.ready());
    const xcb_window_t w = probe.window();
    if (args.contains("--maximize")) {
      QTRY_VERIFY(probe::run("xprop", {"-id", QString::number(w), "_NET_WM_STATE"}).contains("MAXIMIZED_HORZ"));
    }
    QVERIFY(probe::placed(*control_, w, target));
    QCOMPARE(control_->frame(w), std::optional<QRect>(target));
    QCOMPARE(probe::outerFrame(*reader_, w).marginsRemoved(shadow), target);
    QVERIFY(!probe::run("xprop", {"-id", QString::number(w), "_NET_WM_STATE"}).contains("MAXIMIZED"));
  }

  // A shadow that reaches past the screen's left edge, from a frame that
  // reached past its right one: openbox keeps the first request on screen.
  void setsAFrameReachingPastTheScreen() {
    ProbeProgram probe({"--class", "placed,Placed", "--gtk-extents", "12,14,10,16"});
    QVERIFY(probe.ready());
    QVERIFY(probe::placed(*control_, probe.window(), QRect(640, 28, 640, 772)));
    QVERIFY(probe::placed(*control_, probe.window(), QRect(0, 28, 1280, 386)));
    QCOMPARE(probe::outerFrame(*reader_, probe.window()).marginsRemoved(QMargins(12, 10, 14, 16)), QRect(0, 28, 1280, 386));
  }

  // A window that takes only some sizes: the answer is at once, the window
  // manager's later, and the placement ends with what the window took, set
  // down where it was asked.
  void aWindowThatTakesOnlySomeSizesSettles_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QSize>("step");  // of the client's size; none: it keeps its size
    const QStringList base{"--class", "steps,Steps", "--geometry", "300x200+400+300"};
    QTest::newRow("fixed size") << base + QStringList{"--fixed-size"} << QSize();
    QTest::newRow("grows in steps, as a terminal") << base + QStringList{"--increments", "7,13"} << QSize(7, 13);
  }
  void aWindowThatTakesOnlySomeSizesSettles() {
    QFETCH(QStringList, args);
    QFETCH(QSize, step);
    ProbeProgram probe(args);
    QVERIFY(probe.ready());
    const xcb_window_t w = probe.window();
    QTRY_VERIFY(control_->frame(w));
    const QRect before = *control_->frame(w);
    const QRect target(0, 28, 640, 772);
    QSignalSpy settled(control_.get(), &WindowControl::frameSettled);
    QVERIFY(control_->setFrame(w, target));
    QCOMPARE(settled.count(), 0);  // nothing waited for the window manager
    QVERIFY(settled.wait(5000));
    QCOMPARE(control_->placing(), 0);
    const QRect taken = *control_->frame(w);
    QCOMPARE(taken.topLeft(), target.topLeft());
    QCOMPARE(probe::outerFrame(*reader_, w).topLeft(), target.topLeft());
    if (step.isEmpty()) {
      QCOMPARE(taken.size(), before.size());
    } else {
      // The most whole steps that fit.
      QVERIFY(target.width() - taken.width() < step.width() && taken.width() <= target.width());
      QVERIFY(target.height() - taken.height() < step.height() && taken.height() <= target.height());
    }
  }

  // A second frame asked for while the first settles: the last one holds, and
  // one answer tells so.
  void aNewFrameReplacesOneStillSettling() {
    ProbeProgram probe({"--class", "placed,Placed", "--geometry", "300x200+400+300"});
    QVERIFY(probe.ready());
    QSignalSpy settled(control_.get(), &WindowControl::frameSettled);
    QVERIFY(control_->setFrame(probe.window(), QRect(640, 28, 640, 772)));
    QVERIFY(control_->setFrame(probe.window(), QRect(0, 414, 640, 386)));
    QVERIFY(settled.wait(5000));
    QCOMPARE(control_->placing(), 0);
    QCOMPARE(settled.count(), 1);
    QCOMPARE(control_->frame(probe.window()), std::optional<QRect>(QRect(0, 414, 640, 386)));
  }

  void aWindowThatIsGoneAnswersNothing() {
    xcb_window_t gone = 0;
    {
      ProbeProgram probe({"--class", "brief,Brief"});
      QVERIFY(probe.ready());
      gone = probe.window();
    }
    QTRY_VERIFY(probe::wmState(gone).isEmpty());
    QVERIFY(!control_->frame(gone));
    QVERIFY(!control_->title(gone));
    QVERIFY(!control_->setFrame(gone, QRect(0, 28, 640, 400)));
  }

  void nothingUnderWaylandOrWithoutAServer() {
    ProbeProgram probe({"--class", "editor,ProbeEditor"});
    const auto app = frontmostNamed("Probe Editor");
    QVERIFY(app);
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    const bool nothing = !workspace_->frontmostApplication() && !control_->focusedWindow(*app) &&
                         !control_->frame(probe.window()) && !control_->title(probe.window()) &&
                         !control_->setFrame(probe.window(), QRect(0, 28, 640, 400));
    qunsetenv("WAYLAND_DISPLAY");
    QVERIFY(nothing);
    // Nor without an X server.
    X11Workspace noWorkspace(nullptr, *entries_);
    X11WindowControl noControl(nullptr, *entries_);
    QVERIFY(!noWorkspace.frontmostApplication() && noWorkspace.runningApplications().isEmpty());
    QVERIFY(!noControl.focusedWindow(*app) && !noControl.frame(probe.window()) &&
            !noControl.setFrame(probe.window(), QRect(0, 28, 640, 400)));
  }
};

QTEST_MAIN(TestX11WindowControl)
#include "tst_x11windowcontrol.moc"

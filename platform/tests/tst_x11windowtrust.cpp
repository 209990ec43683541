#include "platform/linux/X11Connection.h"
#include "platform/PlatformWords.h"
#include "platform/linux/X11WindowTrust.h"

#include <QProcess>
#include <QTest>

#include <vector>

// Against the headless desktop's openbox, and against a bare X server of the
// test's own on which the test itself plays the window manager.
class TestX11WindowTrust : public QObject {
  Q_OBJECT
  using Denial = WindowTrust::Denial;

  // Plays an EWMH window manager on `x`: a check window pointing at itself,
  // and the given atoms in _NET_SUPPORTED.
  static xcb_window_t announceWindowManager(X11Connection& x, const std::vector<const char*>& supported) {
    xcb_connection_t* c = x.connection();
    const xcb_window_t check = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, check, x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_ewmh_set_supporting_wm_check(x.ewmh(), x.root(), check);
    xcb_ewmh_set_supporting_wm_check(x.ewmh(), check, check);
    std::vector<xcb_atom_t> atoms;
    for (const char* name : supported) atoms.push_back(x.atom(name));
    xcb_ewmh_set_supported(x.ewmh(), x.screenNumber(), static_cast<uint32_t>(atoms.size()), atoms.data());
    roundTrip(x);
    return check;
  }

  static void roundTrip(X11Connection& x) {
    free(xcb_get_input_focus_reply(x.connection(), xcb_get_input_focus(x.connection()), nullptr));
  }

  QProcess server_;
  QByteArray display_;

  void startServer() {
    // -displayfd picks a free display and writes its number to our stdout.
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "320x240x24", "-nolisten", "tcp"});
    QVERIFY2(server_.waitForStarted(5000), "Xvfb is not installed");
    QByteArray number;
    while (!number.endsWith('\n')) {
      QVERIFY2(server_.waitForReadyRead(10000), "Xvfb did not report its display");
      number += server_.readAllStandardOutput();
    }
    display_ = ":" + number.trimmed();
  }

  void stopServer() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    server_.waitForFinished(5000);
  }

 private slots:
  void initTestCase() {
    // The answer must come from the X server, whatever session the developer runs the tests in.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_SESSION_TYPE");
  }

  void cleanup() { stopServer(); }

  void grantedUnderOpenbox() {
    auto x = X11Connection::open();
    X11WindowTrust trust(x.get());
    QCOMPARE(trust.denial(), Denial::None);
    QVERIFY(trust.isTrusted());
  }

  void followsWhatTheWindowManagerAdvertises_data() {
    QTest::addColumn<bool>("withManager");
    QTest::addColumn<QList<QByteArray>>("supported");
    QTest::addColumn<Denial>("expected");
    QTest::newRow("no window manager") << false << QList<QByteArray>{} << Denial::NoWindowManager;
    QTest::newRow("activates only") << true << QList<QByteArray>{"_NET_ACTIVE_WINDOW"} << Denial::Unsupported;
    QTest::newRow("moves only") << true << QList<QByteArray>{"_NET_MOVERESIZE_WINDOW", "_NET_CLIENT_LIST"}
                                << Denial::Unsupported;
    QTest::newRow("activates and moves")
        << true << QList<QByteArray>{"_NET_CLIENT_LIST", "_NET_MOVERESIZE_WINDOW", "_NET_ACTIVE_WINDOW"}
        << Denial::None;
  }

  void followsWhatTheWindowManagerAdvertises() {
    QFETCH(bool, withManager);
    QFETCH(QList<QByteArray>, supported);
    QFETCH(Denial, expected);
    startServer();
    auto manager = X11Connection::open(display_.constData());
    QVERIFY(manager);
    if (withManager) {
      std::vector<const char*> names;
      for (const QByteArray& name : supported) names.push_back(name.constData());
      announceWindowManager(*manager, names);
    }
    auto x = X11Connection::open(display_.constData());
    QVERIFY(x);
    X11WindowTrust trust(x.get());
    QCOMPARE(trust.denial(), expected);
  }

  // A window manager that starts, then goes away, then the X server itself.
  void followsTheSessionAsItChanges() {
    startServer();
    auto x = X11Connection::open(display_.constData());
    QVERIFY(x);
    X11WindowTrust trust(x.get());
    QCOMPARE(trust.denial(), Denial::NoWindowManager);

    auto manager = X11Connection::open(display_.constData());
    QVERIFY(manager);
    const xcb_window_t check = announceWindowManager(*manager, {"_NET_ACTIVE_WINDOW", "_NET_MOVERESIZE_WINDOW"});
    QCOMPARE(trust.denial(), Denial::None);

    // A manager that quits takes its check window along and leaves a stale root property.
    xcb_destroy_window(manager->connection(), check);
    roundTrip(*manager);
    QCOMPARE(trust.denial(), Denial::NoWindowManager);

    stopServer();
    QCOMPARE(trust.denial(), Denial::NoDisplay);
  }

  void notGrantedWithoutADisplay() {
    QVERIFY(!X11Connection::open(":4242"));
    X11WindowTrust trust(nullptr);
    QCOMPARE(trust.denial(), Denial::NoDisplay);
  }

  void notGrantedUnderWayland() {
    auto x = X11Connection::open();
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    X11WindowTrust trust(x.get());
    const Denial denial = trust.denial();
    qunsetenv("WAYLAND_DISPLAY");
    QCOMPARE(denial, Denial::Wayland);
  }

  void everyDenialTellsWhereToAct() {
    for (Denial d : {Denial::NoDisplay, Denial::Wayland, Denial::NoWindowManager, Denial::Unsupported}) {
      QVERIFY(!PlatformWords::windowControlHowTo(d).isEmpty());
      QVERIFY(PlatformWords::windowControlHowTo(d) != PlatformWords::windowControlHowTo(Denial::None));
    }
  }
};

QTEST_GUILESS_MAIN(TestX11WindowTrust)
#include "tst_x11windowtrust.moc"

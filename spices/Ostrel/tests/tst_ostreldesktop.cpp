#include "kit/testing/ManualClock.h"
#include "platform/WindowControl.h"
#include "platform/WindowTrust.h"
#include "platform/Workspace.h"
#include "platform/linux/LinuxDesktop.h"
#include "platform/linux/X11Connection.h"
#include "platform/tests/ProbePrograms.h"
#include "spices/Ostrel/OstrelSpice.h"

#include <QSignalSpy>
#include <QTest>

#include <cstdio>

namespace {

// The headless desktop: 1280 × 800, the panel reserving its top 28 pixels.
const QList<std::pair<Seat, QRect>> seatsBelowThePanel{
    {Seat::left, {0, 28, 640, 772}},       {Seat::right, {640, 28, 640, 772}},
    {Seat::top, {0, 28, 1280, 386}},       {Seat::bottom, {0, 414, 1280, 386}},
    {Seat::topLeft, {0, 28, 640, 386}},    {Seat::topRight, {640, 28, 640, 386}},
    {Seat::bottomLeft, {0, 414, 640, 386}}, {Seat::bottomRight, {640, 414, 640, 386}},
    {Seat::centre, {192, 105, 896, 618}},  {Seat::full, {0, 28, 1280, 772}}};

QString wmState(xcb_window_t w) { return probe::run("xprop", {"-id", QString::number(w), "_NET_WM_STATE"}); }

// The panel's window (trayer) in root coordinates, as xwininfo finds it.
QRect panelFrame() {
  const QString tree = probe::run("xwininfo", {"-root", "-tree"});
  for (const QString& line : tree.split(u'\n')) {
    if (!line.contains("\"trayer\"")) continue;
    // ... 200x28+1080+0  +1080+0
    const QString geometry = line.section(u')', -1).trimmed().section(u' ', 0, 0);
    int w = 0, h = 0, x = 0, y = 0;
    if (std::sscanf(geometry.toLatin1().constData(), "%dx%d+%d+%d", &w, &h, &x, &y) == 4) return QRect(x, y, w, h);
  }
  return {};
}

}  // namespace

// The placer on the real window layer, against openbox on the headless
// desktop, with windows of another process. The manual clock drives the poll;
// the window manager's answers are awaited.
class TestOstrelDesktop : public QObject {
  Q_OBJECT

  // The program's own backends.
  LinuxDesktop linux_;
  ManualClock clock_;
  std::unique_ptr<X11Connection> eyes_;  // the test's own, apart from the code under test

  Context context() { return Context{&clock_, nullptr, nullptr, linux_.desktop()}; }
  // The probe's program in front, asked for again while another window has the focus.
  bool inFront(const ProbeProgram& probe) {
    return QTest::qWaitFor(
        [&] {
          const auto app = linux_.desktop().workspace->frontmostApplication();
          if (app && app->pid == probe.pid()) return true;
          probe::run("wmctrl", {"-i", "-a", QString::number(probe.window())});
          return false;
        },
        5000);
  }

  // Places, and waits for the window manager's answer, as the pane does.
  bool placed(OstrelSpice& spice, const Seat& seat) {
    QSignalSpy settled(linux_.desktop().windowControl, &WindowControl::frameSettled);
    return spice.place(seat) && settled.wait(5000);
  }

 private slots:
  void initTestCase() {
    qunsetenv("WAYLAND_DISPLAY");
    eyes_ = X11Connection::open();
    QVERIFY(eyes_);
    QCOMPARE(linux_.desktop().windowTrust->denial(), WindowTrust::Denial::None);
  }

  // Each seat, its outer frame read back independently: openbox's frame
  // around the client, less the shadow a client-side-decorated window draws.
  void placesAWindowInEachSeat_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QMargins>("shadow");
    const QStringList plain{"--class", "placed,Placed", "--title", "Placed", "--geometry", "300x200+400+300"};
    QTest::newRow("framed by the window manager") << plain << QMargins();
    QTest::newRow("maximised before each") << plain + QStringList{"--maximize"} << QMargins();
    QTest::newRow("client-side shadow") << plain + QStringList{"--gtk-extents", "12,14,10,16"} << QMargins(12, 10, 14, 16);
  }
  void placesAWindowInEachSeat() {
    QFETCH(QStringList, args);
    QFETCH(QMargins, shadow);
    const bool maximised = args.contains("--maximize");
    OstrelSpice spice(context());
    spice.steep();
    ProbeProgram probe(args);
    QVERIFY(probe.ready());
    QVERIFY(inFront(probe));
    const QString id = QString::number(probe.window());
    for (const auto& [seat, frame] : seatsBelowThePanel) {
      if (maximised) {
        probe::run("wmctrl", {"-i", "-r", id, "-b", "add,maximized_vert,maximized_horz"});
        QTRY_VERIFY(wmState(probe.window()).contains("MAXIMIZED_HORZ"));
      }
      QVERIFY2(placed(spice, seat), qPrintable(seat.rawValue()));
      QCOMPARE(probe::outerFrame(*eyes_, probe.window()).marginsRemoved(shadow), frame);
      QVERIFY(!wmState(probe.window()).contains("MAXIMIZED"));
      // What the spice read back once the window had taken it.
      const WindowInfo seen = *spice.frontmost();
      QCOMPARE(QRect(int(seen.x), int(seen.y), int(seen.width), int(seen.height)), frame);
      QCOMPARE(spice.lastSeat(), std::optional(seat));
    }
    QCOMPARE(spice.placements().size(), 1);
    QCOMPARE(spice.placements().first().app, QString("Placed"));
    QCOMPARE(spice.frontmost()->title, std::optional<QString>("Placed"));
  }

  // The main monitor on the right with the panel, a bare one left of it.
  void aWindowOnTheSecondDisplayStaysThere() {
    TwoMonitors split;
    QVERIFY(split.ready);
    OstrelSpice spice(context());
    spice.steep();
    QCOMPARE(spice.screens().size(), 2);
    ProbeProgram probe({"--class", "placed,Placed", "--geometry", "300x200+100+300"});
    QVERIFY(probe.ready());
    QVERIFY(inFront(probe));
    // Root coordinates: the left monitor is the root's left half.
    QVERIFY(placed(spice, Seat::full));
    QCOMPARE(probe::outerFrame(*eyes_, probe.window()), QRect(0, 0, 640, 800));
    QCOMPARE(spice.frontmost()->x, qint64(-640));
    // Its top-left now on that display's top edge, it is set down there again.
    QVERIFY(placed(spice, Seat::right));
    QCOMPARE(probe::outerFrame(*eyes_, probe.window()), QRect(320, 0, 320, 800));
    QVERIFY(placed(spice, Seat::top));
    QCOMPARE(probe::outerFrame(*eyes_, probe.window()), QRect(0, 0, 640, 400));
  }

  void noSeatCoversThePanel() {
    TwoMonitors split;
    QVERIFY(split.ready);
    const QRect panel = panelFrame();
    QVERIFY(!panel.isEmpty());
    OstrelSpice spice(context());
    spice.steep();
    QCOMPARE(spice.screens().size(), 2);
    ProbeProgram probe({"--class", "placed,Placed", "--geometry", "300x200+900+300"});
    QVERIFY(probe.ready());
    QVERIFY(inFront(probe));
    for (const Seat& seat : Seat::allCases()) {
      QVERIFY(placed(spice, seat));
      const QRect frame = probe::outerFrame(*eyes_, probe.window());
      QVERIFY2(QRect(640, 28, 640, 772).contains(frame), qPrintable(seat.rawValue()));
      QVERIFY2(!frame.intersects(panel), qPrintable(seat.rawValue()));
    }
  }
};

QTEST_MAIN(TestOstrelDesktop)
#include "tst_ostreldesktop.moc"

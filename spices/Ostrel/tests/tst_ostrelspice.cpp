#include "spices/Ostrel/tests/OstrelFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

WindowInfo info(const QString& app, const QString& id, std::optional<QString> title, QRect r) {
  WindowInfo w;
  w.app = app;
  w.bundleID = id;
  w.title = std::move(title);
  w.width = r.width();
  w.height = r.height();
  w.x = r.x();
  w.y = r.y();
  return w;
}

QStringList recent(const OstrelSpice& spice) {
  QStringList out;
  for (const Placement& p : spice.placements()) out << p.app + ":" + p.seat.rawValue();
  return out;
}

}  // namespace

// The placer against the fake window layer; time moves only with the manual clock.
class TestOstrelSpice : public QObject {
  Q_OBJECT
 private slots:
  void startsWithTheTrustAndNothingElse() {
    OstrelFixture f;
    QVERIFY(f.spice.hasAccessibility());
    QCOMPARE(f.trust.queries(), 1);
    QCOMPARE(f.clock.pending(), 0);
    QCOMPARE(f.monitors.reads(), 0);
    QCOMPARE(f.windows.reads(), 0);
    QVERIFY(!f.spice.frontmost() && f.spice.screens().isEmpty() && f.spice.placements().isEmpty());
    QCOMPARE(f.spice.id(), QString("ostrel"));
    QVERIFY(f.spice.steepsByDefault());
  }

  void describesTheWindowInFront_data() {
    QTest::addColumn<QList<Monitor>>("displays");
    QTest::addColumn<RunningApp>("app");
    QTest::addColumn<std::optional<QString>>("title");
    QTest::addColumn<std::optional<QRect>>("frame");
    QTest::addColumn<WindowInfo>("described");
    const QList<Monitor> one{OstrelFixture::display("Main", {0, 0, 1440, 900}, {0, 25, 1440, 875}, true)};
    const RunningApp quill = OstrelFixture::program("Quill", 7, "org.example.Quill");
    QTest::newRow("titled") << one << quill << std::optional<QString>("Notes") << std::optional(QRect(216, 112, 1008, 701))
                            << info("Quill", "org.example.Quill", "Notes", {216, 112, 1008, 701});
    QTest::newRow("empty title: none") << one << quill << std::optional<QString>("") << std::optional(QRect(0, 25, 720, 875))
                                       << info("Quill", "org.example.Quill", std::nullopt, {0, 25, 720, 875});
    QTest::newRow("unreadable frame: zeros") << one << quill << std::optional<QString>() << std::optional<QRect>()
                                             << info("Quill", "org.example.Quill", std::nullopt, {});
    QTest::newRow("no name: Unknown") << one << OstrelFixture::program("", 8, "xterm") << std::optional<QString>("~")
                                      << std::optional(QRect(10, 30, 400, 300)) << info("Unknown", "xterm", "~", {10, 30, 400, 300});
    // Left of the main display, and at scale 2: logical pixels, truncated toward zero.
    const QList<Monitor> two{one[0], OstrelFixture::display("Side", {-2880, 0, 2880, 1800}, {-2880, 0, 2880, 1800}, false, 2)};
    QTest::newRow("negative x at scale 2") << two << quill << std::optional<QString>("Notes")
                                           << std::optional(QRect(-2880, 51, 2017, 1403))
                                           << info("Quill", "org.example.Quill", "Notes", {-1440, 25, 1008, 701});
    QTest::newRow("truncated toward zero") << two << quill << std::optional<QString>("Notes")
                                           << std::optional(QRect(-3, 1, 3, 3))
                                           << info("Quill", "org.example.Quill", "Notes", {-1, 0, 1, 1});
  }
  void describesTheWindowInFront() {
    QFETCH(QList<Monitor>, displays);
    QFETCH(RunningApp, app);
    QFETCH(std::optional<QString>, title);
    QFETCH(std::optional<QRect>, frame);
    QFETCH(WindowInfo, described);
    OstrelFixture f;
    f.monitors.setMonitors(displays);
    f.front(app, frame, title);
    f.spice.steep();
    QCOMPARE(f.spice.frontmost(), std::optional(described));
  }

  // Each leaves nothing to describe, and nothing to place: no frame is asked for.
  void describesAndPlacesNothing_data() {
    QTest::addColumn<QString>("scene");
    QTest::newRow("window control not allowed") << "untrusted";
    QTest::newRow("no program in front") << "nobody";
    QTest::newRow("this program in front") << "ours";
    QTest::newRow("a program without a focused window") << "unfocused";
  }
  void describesAndPlacesNothing() {
    QFETCH(QString, scene);
    OstrelFixture f;
    const auto id = f.front(OstrelFixture::program(scene == "ours" ? "Orvik" : "Quill",
                                                   scene == "ours" ? OstrelFixture::ourPid : 7),
                            QRect(100, 100, 400, 300));
    if (scene == "untrusted") f.trust.setDenial(WindowTrust::Denial::Wayland);
    if (scene == "nobody") f.workspace.setFrontmost(std::nullopt);
    if (scene == "unfocused") f.windows.setFocused(std::nullopt);
    f.spice.steep();
    QVERIFY(!f.spice.frontmost());
    QVERIFY(!f.spice.place(Seat::left));
    QVERIFY(f.windows.requests().isEmpty());
    QCOMPARE(f.frameOf(id), QRect(100, 100, 400, 300));
    QVERIFY(!f.spice.lastSeat() && f.spice.placements().isEmpty());
    // The displays are read whatever the trust.
    QCOMPARE(f.spice.screens().size(), 1);
  }

  void placesOnTheDisplayThatHoldsTheWindow_data() {
    QTest::addColumn<std::optional<QRect>>("frame");
    QTest::addColumn<int>("seat");
    QTest::addColumn<QRect>("sent");
    QTest::newRow("on the main display") << std::optional(QRect(300, 300, 400, 300)) << int(Seat::centre)
                                         << QRect(216, 112, 1008, 701);
    QTest::newRow("on the left display") << std::optional(QRect(-900, 200, 400, 300)) << int(Seat::right)
                                         << QRect(-640, 0, 640, 760);
    // The top edge of a display without a panel holds a window set down there.
    QTest::newRow("on the left display's top edge") << std::optional(QRect(-1280, 0, 640, 760)) << int(Seat::bottom)
                                                    << QRect(-1280, 380, 1280, 380);
    QTest::newRow("on no display: the main one") << std::optional(QRect(5000, 5000, 400, 300)) << int(Seat::left)
                                                 << QRect(0, 25, 720, 875);
  }
  void placesOnTheDisplayThatHoldsTheWindow() {
    QFETCH(std::optional<QRect>, frame);
    QFETCH(int, seat);
    QFETCH(QRect, sent);
    OstrelFixture f;
    f.monitors.setMonitors({OstrelFixture::display("Main", {0, 0, 1440, 900}, {0, 25, 1440, 875}, true),
                            OstrelFixture::display("Left", {-1280, 0, 1280, 800}, {-1280, 0, 1280, 760})});
    const auto id = f.front(OstrelFixture::program("Quill", 7), frame);
    f.spice.steep();
    QSignalSpy described(&f.spice, &OstrelSpice::frontmostChanged);
    QVERIFY(f.spice.place(Seat::Case(seat)));
    QCOMPARE(f.windows.requests(), (QList<std::pair<WindowControl::WindowId, QRect>>{{id, sent}}));
    QCOMPARE(f.frameOf(id), sent);
    QCOMPARE(f.spice.lastSeat(), std::optional<Seat>(Seat::Case(seat)));
    QCOMPARE(recent(f.spice), QStringList{"Quill:" + Seat(Seat::Case(seat)).rawValue()});
    // Read again at once: the new frame.
    QCOMPARE(described.count(), 1);
    QCOMPARE(f.spice.frontmost()->x, qint64(sent.x()));
    QCOMPARE(f.spice.frontmost()->width, qint64(sent.width()));
  }

  // The window keeps its minimum size: placed all the same, described as it is.
  void aWindowThatRefusesTheSizeIsStillPlaced() {
    OstrelFixture f;
    const auto id = f.windows.addWindow({OstrelFixture::program("Quill", 7), "Notes", QRect(0, 25, 900, 600), {900, 600}});
    f.workspace.setFrontmost(OstrelFixture::program("Quill", 7));
    f.windows.setFocused(id);
    f.spice.steep();
    QVERIFY(f.spice.place(Seat::topLeft));
    QCOMPARE(f.spice.lastSeat(), std::optional<Seat>(Seat::topLeft));
    QCOMPARE(f.spice.frontmost()->width, qint64(900));
    QCOMPARE(f.spice.placements().size(), 1);
  }

  // Nothing reached the window: no placement to answer for or to remember.
  void aWindowThatCannotBeSetIsNotPlaced() {
    OstrelFixture f;
    f.front(OstrelFixture::program("Quill", 7), std::nullopt);
    f.spice.steep();
    QSignalSpy placements(&f.spice, &OstrelSpice::placementsChanged);
    QVERIFY(!f.spice.place(Seat::full));
    QVERIFY(!f.spice.lastSeat());
    QCOMPARE(placements.count(), 0);
    // Asked for on the main display, where a window of unknown position goes.
    QCOMPARE(f.windows.requests().size(), 1);
    QCOMPARE(f.windows.requests()[0].second, QRect(0, 25, 1440, 875));
  }

  void withoutDisplaysNothingIsPlaced() {
    OstrelFixture f;
    f.monitors.setMonitors({});
    f.front(OstrelFixture::program("Quill", 7), QRect(0, 25, 400, 300));
    f.spice.steep();
    QVERIFY(f.spice.frontmost());
    QVERIFY(!f.spice.place(Seat::full));
    QVERIFY(f.windows.requests().isEmpty());
  }

  // Placements of "name:seat", one after another, each of another process:
  // entries go by name alone. The recent list, newest first.
  void remembersOnePerNameFiveAtMost_data() {
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<QStringList>("remembered");
    QTest::newRow("one") << QStringList{"Quill:left"} << QStringList{"Quill:left"};
    QTest::newRow("placed again: to the front, with its new seat")
        << QStringList{"Quill:left", "Ink:right", "Quill:full"} << QStringList{"Quill:full", "Ink:right"};
    QTest::newRow("six programs: the five newest")
        << QStringList{"A:left", "B:right", "C:top", "D:bottom", "E:full", "F:centre"}
        << QStringList{"F:centre", "E:full", "D:bottom", "C:top", "B:right"};
    QTest::newRow("nameless programs share Unknown")
        << QStringList{":left", "Ink:top", ":right"} << QStringList{"Unknown:right", "Ink:top"};
  }
  void remembersOnePerNameFiveAtMost() {
    QFETCH(QStringList, placed);
    QFETCH(QStringList, remembered);
    OstrelFixture f;
    f.spice.steep();
    qint64 pid = 10;
    for (const QString& step : placed) {
      const QString name = step.section(u':', 0, 0);
      ++pid;
      f.front(OstrelFixture::program(name, pid, "id" + QString::number(pid)), QRect(100, 100, 400, 300));
      QVERIFY(f.spice.place(*Seat::fromRawValue(step.section(u':', 1))));
      f.clock.advance(seconds(60));
    }
    QCOMPARE(recent(f.spice), remembered);
    // Each at the moment it was made.
    QCOMPARE(f.spice.placements().first().at, f.clock.wallNow().addSecs(-60));
  }

  void restForgetsAllButTheLastSeat() {
    OstrelFixture f;
    f.front(OstrelFixture::program("Quill", 7), QRect(100, 100, 400, 300));
    f.spice.steep();
    QCOMPARE(f.clock.pending(), 1);
    // The poll, and the answer its look waits for.
    f.clock.advance(OstrelSpice::lookInterval);
    QCOMPARE(f.clock.pending(), 2);
    QVERIFY(f.spice.place(Seat::right));
    QSignalSpy screens(&f.spice, &OstrelSpice::screensChanged);
    QSignalSpy placements(&f.spice, &OstrelSpice::placementsChanged);
    f.spice.rest();
    QCOMPARE(f.clock.pending(), 0);
    QVERIFY(!f.spice.frontmost() && f.spice.screens().isEmpty() && f.spice.placements().isEmpty());
    QCOMPARE(screens.count(), 1);
    QCOMPARE(placements.count(), 1);
    QCOMPARE(f.spice.lastSeat(), std::optional<Seat>(Seat::right));
    // Resting, it reads nothing.
    const int reads = f.windows.reads();
    f.clock.advance(seconds(60));
    QCOMPARE(f.windows.reads(), reads);

    f.spice.steep();
    QVERIFY(f.spice.frontmost());
    QCOMPARE(f.spice.screens().size(), 1);
    QVERIFY(f.spice.placements().isEmpty());
    QCOMPARE(f.spice.lastSeat(), std::optional<Seat>(Seat::right));
    QCOMPARE(f.clock.pending(), 1);
  }

  // Every two seconds the trust, the displays and the window are read again;
  // what has not changed is not announced.
  void anIdlePollNotifiesNothing() {
    OstrelFixture f;
    const auto id = f.front(OstrelFixture::program("Quill", 7), QRect(100, 100, 400, 300));
    f.spice.steep();
    QSignalSpy trust(&f.spice, &OstrelSpice::hasAccessibilityChanged);
    QSignalSpy denial(&f.spice, &OstrelSpice::denialChanged);
    QSignalSpy front(&f.spice, &OstrelSpice::frontmostChanged);
    QSignalSpy screens(&f.spice, &OstrelSpice::screensChanged);
    QSignalSpy seat(&f.spice, &OstrelSpice::lastSeatChanged);
    QSignalSpy placements(&f.spice, &OstrelSpice::placementsChanged);
    const int monitorReads = f.monitors.reads();
    for (int i = 0; i < 5; ++i) f.tick();
    QCOMPARE(f.monitors.reads(), monitorReads + 5);
    for (const QSignalSpy* spy : {&trust, &denial, &front, &screens, &seat, &placements}) QCOMPARE(spy->count(), 0);

    // Again with no window at all.
    f.windows.setFocused(std::nullopt);
    f.tick();
    QCOMPARE(front.count(), 1);
    f.tick();
    QCOMPARE(front.count(), 1);

    // A change is asked at the next tick and shown half a second later, once.
    f.windows.setFocused(id);
    f.monitors.setMonitors({OstrelFixture::display("Wide", {0, 0, 2560, 1440}, {0, 0, 2560, 1440}, true)});
    f.trust.setDenial(WindowTrust::Denial::Unsupported);
    f.clock.advance(seconds(1.5));
    QCOMPARE(screens.count(), 0);
    f.clock.advance(seconds(0.4));
    QCOMPARE(screens.count(), 0);
    f.clock.advance(seconds(0.1));
    QCOMPARE(screens.count(), 1);
    QCOMPARE(trust.count(), 1);
    QCOMPARE(denial.count(), 1);
    QVERIFY(!f.spice.hasAccessibility());
    QCOMPARE(f.spice.denial(), WindowTrust::Denial::Unsupported);
    QCOMPARE(front.count(), 1);  // still no window: it is not read untrusted
    f.tick();
    QCOMPARE(screens.count(), 1);
    QCOMPARE(trust.count(), 1);
  }

  void describesEachDisplay() {
    OstrelFixture f;
    Monitor notched = OstrelFixture::display("Built-in", {0, 0, 3024, 1964}, {0, 74, 3024, 1890}, true, 2);
    notched.safeAreaInsets = QMargins(0, 74, 0, 0);
    Monitor sideCut = OstrelFixture::display("Odd", {3024, 0, 1280, 800}, {3024, 0, 1280, 800}, false, 1.5);
    sideCut.safeAreaInsets = QMargins(20, 0, 0, 0);
    f.monitors.setMonitors({notched, sideCut});
    f.spice.steep();
    const QList<ScreenInfo> screens = f.spice.screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0], (ScreenInfo{0, "Built-in", 1512, 982, 2, true, true}));
    // 853.3 × 533.3: truncated; a cut-out elsewhere than the top is no notch.
    QCOMPARE(screens[1], (ScreenInfo{1, "Odd", 853, 533, 1.5, false, false}));
  }
};

QTEST_APPLESS_MAIN(TestOstrelSpice)
#include "tst_ostrelspice.moc"

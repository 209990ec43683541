#include "kit/Defaults.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/testing/ManualClock.h"
#include "platform/fake/FakeStatusBar.h"
#include "spices/Vantor/VantorSpice.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// One spice on a fake bar between two other programs' icons: `right` was placed
// before the divider, `left` after it. The divider asks for a long length while
// collapsed, but like every Linux tray the bar keeps each icon square, so the
// icon left of it stays on the bar.
struct Fixture {
  ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(23, 59, 0))};
  MemoryDefaults defaults;
  FakeStatusBar bar{400, 22};
  StatusItem* right = bar.addForeignItem("clock", 40);
  std::unique_ptr<VantorSpice> spice;
  StatusItem* left = nullptr;

  explicit Fixture(const QVariantMap& seeds) {
    for (auto it = seeds.begin(); it != seeds.end(); ++it) defaults.seed(it.key(), it.value());
    spice = std::make_unique<VantorSpice>(Context{&clock, &defaults, nullptr, Desktop{&bar}});
  }
  StatusItem* divider() const { return bar.item(VantorSpice::autosaveName); }
  int dividers() const {
    int n = 0;
    for (StatusItem* i : bar.items()) n += i->objectName() == VantorSpice::autosaveName;
    return n;
  }
  int writes() const {
    int n = 0;
    for (const auto& w : defaults.writes()) n += w.key.startsWith("vantor.");
    return n;
  }
  // Runs one step and returns an empty string, or what went wrong.
  QString run(const QString& step) {
    const QStringList w = step.split(' ');
    const QString verb = w.value(0);
    const QString arg = w.value(1);
    auto expect = [&](const QString& actual) {
      return actual == arg ? QString() : QString("%1: got %2").arg(step, actual);
    };
    if (verb == "steep") {
      spice->steep();
      // Another program's icon that lands left of the divider.
      if (!left && divider()) left = bar.addForeignItem("mail", 22);
    } else if (verb == "rest") {
      spice->rest();
    } else if (verb == "click") {
      const auto button = arg == "right"    ? StatusItem::Click::Right
                          : arg == "middle" ? StatusItem::Click::Middle
                                            : StatusItem::Click::Left;
      bar.click(divider(), button);
    } else if (verb == "toggle") {
      spice->toggleCollapsed();
    } else if (verb == "reveal") {
      spice->reveal();
    } else if (verb == "collapse") {
      spice->collapse();
    } else if (verb == "wait") {
      clock.advance(seconds(arg.toDouble()));
    } else if (verb == "wallAt") {  // the wall clock set to an ISO time with its UTC offset
      clock.setWallTime(QDateTime::fromString(arg, Qt::ISODate));
    } else if (verb == "enter") {  // the pointer enters the tray's panel
      bar.enterPanel();
    } else if (verb == "setHover") {
      spice->setRevealOnHover(arg == "true");
    } else if (verb == "blindPanel") {  // a StatusNotifierItem host
      bar.setSeesPanel(false);
    } else if (verb == "watching") {
      return expect(divider() && bar.watchesPanel(divider()) ? "true" : "false");
    } else if (verb == "seen") {
      return expect(spice->hoverSeen() ? "true" : "false");
    } else if (verb == "setDelay") {
      spice->setAutoCollapseAfter(arg.toDouble());
    } else if (verb == "length") {
      return expect(divider() ? QString::number(divider()->length()) : "none");
    } else if (verb == "collapsed") {
      return expect(spice->isCollapsed() ? "true" : "false");
    } else if (verb == "hidden") {  // whether the icon left of the divider went off the bar
      return expect(left && !bar.isOnBar(left) ? "true" : "false");
    } else if (verb == "visible") {  // whether the icon right of the divider stays
      return expect(bar.isOnBar(right) ? "true" : "false");
    } else if (verb == "reveals") {
      return expect(QString::number(spice->revealsToday()));
    } else if (verb == "last") {
      return expect(spice->lastRevealed() ? spice->lastRevealed()->toString("MM-dd'T'HH:mm:ss") : "none");
    } else if (verb == "dividers") {
      return expect(QString::number(dividers()));
    } else if (verb == "pending") {
      return expect(QString::number(clock.pending()));
    } else if (verb == "stored") {
      const auto v = defaults.boolean(VantorSpice::collapsedKey);
      return expect(v ? (*v ? "true" : "false") : "none");
    } else if (verb == "writes") {
      return expect(QString::number(writes()));
    } else if (verb == "delay") {
      return expect(QString::number(spice->autoCollapseAfter()));
    } else if (verb == "hover") {
      return expect(spice->revealOnHover() ? "true" : "false");
    } else {
      return "unknown step " + step;
    }
    return {};
  }
};

}  // namespace

class TestVantorSpice : public QObject {
  Q_OBJECT
 private slots:
  // Each row is a sequence of actions and checks run in order; a check names
  // the value it expects ("length 22", "reveals 1").
  void behavesStepByStep_data() {
    QTest::addColumn<QVariantMap>("seeds");
    QTest::addColumn<QStringList>("steps");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("first launch") << QVariantMap{}
                                  << QStringList{"writes 0",      "length none", "hover true",   "delay 8",
                                                 "steep",         "length 22",   "stored false", "writes 1",
                                                 "collapsed false", "hidden false", "visible true", "reveals 0",
                                                 "pending 0"};
    QTest::newRow("stored collapsed hides at once")
        << QVariantMap{{"vantor.collapsed", true}}
        << QStringList{"writes 0", "collapsed true", "steep", "length 10000", "hidden false", "visible true",
                       "reveals 0", "pending 0"};
    QTest::newRow("second steep makes no second divider")
        << QVariantMap{} << QStringList{"steep", "toggle", "steep", "dividers 1", "length 10000", "writes 2"};
    QTest::newRow("collapse counts nothing; expansion counts and re-hides after 8 s")
        << QVariantMap{}
        << QStringList{"steep",       "click",         "length 10000", "hidden false", "reveals 0",
                       "pending 0",   "wait 30",       "click",        "length 22",    "hidden false",
                       "reveals 1",   "last 03-02T23:59:30", "pending 1", "wait 7.999", "length 22",
                       "wait 0.001",  "length 10000",  "collapsed true", "stored true", "reveals 1", "pending 0"};
    QTest::newRow("right click acts like left, middle does nothing")
        << QVariantMap{{"vantor.collapsed", true}}
        << QStringList{"steep", "click middle", "length 10000", "click right", "length 22", "reveals 1",
                       "click right", "length 10000"};
    QTest::newRow("re-expanding inside the delay starts a full new delay")
        << QVariantMap{{"vantor.collapsed", true}}
        << QStringList{"steep", "toggle", "wait 5",     "toggle",      "pending 0",  "wait 1",
                       "toggle", "reveals 2", "wait 7.9", "collapsed false", "wait 0.1", "collapsed true"};
    QTest::newRow("delay 0 never re-hides")
        << QVariantMap{{"vantor.collapsed", true}, {"vantor.autoCollapse", 0.0}}
        << QStringList{"steep", "toggle", "pending 0", "wait 86400", "collapsed false"};
    QTest::newRow("changing the delay leaves a pending re-hide as it was")
        << QVariantMap{{"vantor.collapsed", true}}
        << QStringList{"steep", "toggle", "setDelay 0", "wait 7.9", "collapsed false", "wait 0.1",
                       "collapsed true", "setDelay 15", "toggle", "wait 8", "collapsed false", "wait 7",
                       "collapsed true"};
    QTest::newRow("rest with a re-hide pending")
        << QVariantMap{{"vantor.collapsed", true}}
        << QStringList{"steep", "toggle",    "pending 1",       "writes 2", "rest",  "pending 0", "dividers 0",
                       "writes 2", "wait 60", "collapsed false", "steep",   "length 22", "pending 0"};
    QTest::newRow("reveal and collapse only act on the other state")
        << QVariantMap{}
        << QStringList{"steep",        "writes 1", "reveal",   "reveals 0", "pending 0", "writes 1",
                       "collapse",     "writes 2", "collapse", "writes 2",  "reveal",    "reveals 1",
                       "pending 1",    "writes 3", "collapse", "pending 0", "wait 60",   "collapsed true"};
    QTest::newRow("the day's count starts again at the first reveal after midnight")
        << QVariantMap{{"vantor.collapsed", true}, {"vantor.autoCollapse", 0.0}}
        << QStringList{"steep",    "toggle",    "toggle", "toggle",  "toggle", "toggle", "reveals 3",
                       "wait 120", "reveals 3", "toggle", "toggle", "reveals 1", "last 03-03T00:01:00"};
    QTest::newRow("the same date in another time zone is another day")
        << QVariantMap{{"vantor.collapsed", true}, {"vantor.autoCollapse", 0.0}}
        << QStringList{"wallAt 2026-03-03T10:00:00+01:00", "steep", "toggle", "toggle", "toggle", "toggle",
                       "reveals 2", "wallAt 2026-03-03T10:00:00-05:00", "toggle", "toggle", "reveals 1",
                       "wallAt 2026-03-03T18:00:00-05:00", "toggle", "toggle", "reveals 2"};
    // A delay that is not a number, negative or too long to time is kept as
    // stored and starts no re-hide.
    QTest::newRow("a stored NaN delay never re-hides")
        << QVariantMap{{"vantor.autoCollapse", nan}, {"vantor.collapsed", true}}
        << QStringList{"delay nan", "steep", "toggle", "pending 0", "wait 86400", "collapsed false"};
    QTest::newRow("a stored infinite delay never re-hides")
        << QVariantMap{{"vantor.autoCollapse", inf}, {"vantor.collapsed", true}}
        << QStringList{"delay inf", "steep", "toggle", "pending 0", "wait 86400", "collapsed false"};
    QTest::newRow("a stored negative delay never re-hides")
        << QVariantMap{{"vantor.autoCollapse", -5.0}, {"vantor.collapsed", true}}
        << QStringList{"delay -5", "steep", "toggle", "pending 0", "wait 60", "collapsed false"};
    QTest::newRow("a stored enormous delay never re-hides")
        << QVariantMap{{"vantor.autoCollapse", 1e12}, {"vantor.collapsed", true}}
        << QStringList{"delay 1e+12", "steep", "toggle", "pending 0", "wait 86400", "collapsed false"};
    QTest::newRow("a stored delay of 30 days re-hides")
        << QVariantMap{{"vantor.autoCollapse", 2592000.0}, {"vantor.collapsed", true}}
        << QStringList{"steep", "toggle", "pending 1", "wait 2591999", "collapsed false", "wait 1",
                       "collapsed true"};
    QTest::newRow("a stored delay of a century re-hides")
        << QVariantMap{{"vantor.autoCollapse", 3.2e9}, {"vantor.collapsed", true}}
        << QStringList{"steep", "toggle", "pending 1", "wait 3199999999", "collapsed false", "wait 1",
                       "collapsed true"};
    QTest::newRow("a stored delay of weeks still re-hides")
        << QVariantMap{{"vantor.autoCollapse", 2e6}, {"vantor.collapsed", true}}
        << QStringList{"steep", "toggle", "pending 1", "wait 1999999", "collapsed false", "wait 1",
                       "collapsed true"};
    QTest::newRow("a stored string delay is the default")
        << QVariantMap{{"vantor.autoCollapse", "15"}}
        << QStringList{"delay 8", "steep", "toggle", "toggle", "wait 8", "collapsed true"};
    QTest::newRow("a stored delay off the picker is kept")
        << QVariantMap{{"vantor.autoCollapse", qlonglong(10)}, {"vantor.collapsed", true}}
        << QStringList{"delay 10", "steep", "toggle", "wait 9.9", "collapsed false", "wait 0.1",
                       "collapsed true"};
    // The panel is watched only while an entry would reveal; an entry
    // reveals as a click does: counted, stored, re-hidden after the delay.
    QTest::newRow("the pointer reaching the panel reveals a collapsed divider")
        << QVariantMap{{"vantor.collapsed", true}}
        << QStringList{"watching false", "steep",        "watching true", "enter",   "collapsed false",
                       "reveals 1",      "stored false", "pending 1",     "watching false", "enter",
                       "reveals 1",      "wait 8",       "collapsed true", "watching true", "setHover false",
                       "watching false", "enter",        "collapsed true", "reveals 1", "setHover true",
                       "enter",          "collapsed false", "reveals 2"};
    QTest::newRow("a resting hider watches no panel")
        << QVariantMap{{"vantor.collapsed", true}}
        << QStringList{"steep", "rest", "enter", "collapsed true", "reveals 0", "steep", "watching true"};
    QTest::newRow("a stored hover setting of false watches nothing")
        << QVariantMap{{"vantor.collapsed", true}, {"vantor.revealOnHover", false}}
        << QStringList{"steep", "watching false", "enter", "collapsed true", "reveals 0"};
    QTest::newRow("a tray whose panel cannot be seen")
        << QVariantMap{{"vantor.collapsed", true}}
        << QStringList{"seen true", "blindPanel", "steep", "seen false", "watching false", "enter",
                       "collapsed true", "rest", "seen true"};
    QTest::newRow("settings of other types are the defaults")
        << QVariantMap{{"vantor.collapsed", "true"}, {"vantor.revealOnHover", qlonglong(0)}}
        << QStringList{"collapsed false", "hover true", "writes 0"};
  }
  void behavesStepByStep() {
    QFETCH(QVariantMap, seeds);
    QFETCH(QStringList, steps);
    Fixture f(seeds);
    for (const QString& step : steps) {
      const QString failure = f.run(step);
      if (!failure.isEmpty()) QFAIL(qPrintable(failure));
    }
  }

  void settingsAreStoredOnEveryAssignment() {
    Fixture f({});
    QSignalSpy hover(f.spice.get(), &VantorSpice::revealOnHoverChanged);
    QSignalSpy delay(f.spice.get(), &VantorSpice::autoCollapseAfterChanged);
    f.spice->setRevealOnHover(true);
    f.spice->setAutoCollapseAfter(8);
    QCOMPARE(hover.size(), 0);
    QCOMPARE(delay.size(), 0);
    QCOMPARE(f.defaults.boolean(VantorSpice::revealOnHoverKey), std::optional<bool>(true));
    QCOMPARE(f.defaults.number(VantorSpice::autoCollapseKey), std::optional<double>(8));
    f.spice->setRevealOnHover(false);
    f.spice->setAutoCollapseAfter(4);
    QCOMPARE(hover.size(), 1);
    QCOMPARE(delay.size(), 1);
    QCOMPARE(f.defaults.boolean(VantorSpice::revealOnHoverKey), std::optional<bool>(false));
    QCOMPARE(f.defaults.number(VantorSpice::autoCollapseKey), std::optional<double>(4));
    // Kept as given; the re-hide, not the setter, copes with a delay it cannot time.
    const double inf = std::numeric_limits<double>::infinity();
    f.spice->setAutoCollapseAfter(inf);
    QCOMPARE(f.defaults.number(VantorSpice::autoCollapseKey), std::optional<double>(inf));
  }

  void theDividerCarriesItsTipAndChevrons() {
    Fixture f({});
    f.spice->steep();
    StatusItem* d = f.divider();
    QVERIFY(d);
    QCOMPARE(f.bar.toolTip(d),
             QString("Vantor \u2014 click to switch between showing and hiding. Your tray keeps every icon in view."));
    const QImage expanded = f.bar.image(d);
    f.spice->toggleCollapsed();
    const QImage collapsed = f.bar.image(d);
    QCOMPARE(expanded.size(), QSize(22, 22));
    QVERIFY(expanded != collapsed);
    QCOMPARE(collapsed, VantorSpice::dividerImage(true, 22, 1, d->foreground()));
  }

  // Collapsed chevrons point left: their ink on the middle row lies left of
  // their ink on the rows of their ends; expanded ones the other way round.
  void dividerImagePointsTheWayOfTheState_data() {
    QTest::addColumn<bool>("collapsed");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("collapsed") << true << qreal(1);
    QTest::newRow("expanded") << false << qreal(1);
    QTest::newRow("collapsed at 2x") << true << qreal(2);
    QTest::newRow("expanded at 2x") << false << qreal(2);
  }
  void dividerImagePointsTheWayOfTheState() {
    QFETCH(bool, collapsed);
    QFETCH(qreal, dpr);
    const QColor ink(0x20, 0xC0, 0x40);
    const int px = static_cast<int>(22 * dpr);
    const QImage image = VantorSpice::dividerImage(collapsed, px, dpr, ink);
    QCOMPARE(image.size(), QSize(px, px));
    auto meanX = [&](double yPoints) {
      const int y = static_cast<int>(yPoints * dpr);
      double sum = 0, weight = 0;
      for (int x = 0; x < px; ++x) {
        const double a = qAlpha(image.pixel(x, y));
        sum += a * x;
        weight += a;
      }
      return weight > 0 ? sum / weight : std::nan("");
    };
    const double middle = meanX(11);
    const double end = meanX(13.8);
    QVERIFY(std::isfinite(middle) && std::isfinite(end));
    QCOMPARE(middle < end, collapsed);
    // Drawn in the given colour, since tray hosts do not tint icons.
    bool sawInk = false;
    for (int y = 0; y < px; ++y) {
      for (int x = 0; x < px; ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.alpha() == 255) {
          sawInk = true;
          QCOMPARE(c.rgb(), ink.rgb());
        }
      }
    }
    QVERIFY(sawInk);
    // Nothing outside the 12 × 16 glyph.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(px / 2, static_cast<int>(2 * dpr))), 0);
  }
};

QTEST_MAIN(TestVantorSpice)
#include "tst_vantorspice.moc"

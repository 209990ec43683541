#include "kit/Defaults.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/testing/ManualClock.h"
#include "kit/Steam.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct Frame {
  double level;
  double phase;
};

struct Fixture {
  explicit Fixture(bool alwaysOn = false) {
    if (alwaysOn) defaults.seed(Steam::alwaysOnKey, true);
    steam = std::make_unique<Steam>(context);
    steam->onFrame([this](double level, double phase) { frames.append({level, phase}); });
    frames.clear();
  }
  void advanceFrames(int n) { clock.advance(seconds(n * Steam::frameInterval) + Duration(1)); }

  ManualClock clock;
  MemoryDefaults defaults;
  Context context{&clock, &defaults, nullptr, {}};
  std::unique_ptr<Steam> steam;
  QList<Frame> frames;
};

}  // namespace

class TestSteam : public QObject {
  Q_OBJECT
 private slots:
  void loadIsClamped_data() {
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("level");
    QTest::newRow("below the lowest") << 0.05 << 0.15;
    QTest::newRow("above full") << 3.0 << 1.0;
    QTest::newRow("inside") << 0.36 << 0.36;
    QTest::newRow("zero") << 0.0 << 0.15;
    QTest::newRow("not a number") << notANumber << 1.0;
    QTest::newRow("+inf") << inf << 1.0;
    QTest::newRow("-inf") << -inf << 0.15;
  }
  void loadIsClamped() {
    QFETCH(double, load);
    QFETCH(double, level);
    Fixture f;
    f.steam->rise(load, 2.5);
    QCOMPARE(f.steam->level(), level);
    f.steam->hold(load);
    QCOMPARE(f.steam->level(), level);
  }

  void onFrameCallsAtOnceAndReplaces() {
    Fixture f;
    QList<Frame> first;
    f.steam->onFrame([&](double level, double phase) { first.append({level, phase}); });
    QCOMPARE(first.size(), 1);
    QCOMPARE(first[0].level, 0.0);
    QCOMPARE(first[0].phase, 0.0);
    f.steam->hold(0.5);
    f.advanceFrames(1);
    QCOMPARE(first.size(), 2);
    QVERIFY(f.frames.isEmpty());  // the replaced callback is never called again
  }

  void framesAdvanceAndWrapThePhase() {
    Fixture f;
    QSignalSpy phaseChanged(f.steam.get(), &Steam::phaseChanged);
    f.steam->hold(0.5);
    QVERIFY(f.frames.isEmpty());  // the first frame comes with the first tick
    f.advanceFrames(12);
    QCOMPARE(f.frames.size(), 12);
    QCOMPARE(f.steam->phase(), 2.2);
    QCOMPARE(f.frames.last().phase, f.steam->phase());
    QCOMPARE(f.frames.last().level, 0.5);
    f.advanceFrames(23);
    QCOMPARE(f.frames.size(), 35);
    QCOMPARE(f.steam->phase(), 35 * 2.2 / 12 - 2 * std::numbers::pi);
    QVERIFY(std::abs(f.steam->phase() - 0.133) < 0.001);
    QCOMPARE(phaseChanged.count(), 35);
  }

  void aSecondRiseMovesTheCoolDown() {
    Fixture f;
    f.steam->rise(0.6, 2.5);
    f.clock.advance(seconds(2));
    f.steam->rise(0.8, 2.5);
    f.clock.advance(seconds(2.4));
    QCOMPARE(f.steam->level(), 0.8);
    f.clock.advance(seconds(0.1) + Duration(1));
    QCOMPARE(f.steam->level(), 0.0);
    QCOMPARE(f.frames.last().level, 0.0);
    QCOMPARE(f.clock.pending(), 0);
  }

  void holdCancelsAPendingCoolDown() {
    Fixture f;
    f.steam->rise(0.6, 2.5);
    f.steam->hold(0.75);
    f.clock.advance(seconds(60));
    QCOMPARE(f.steam->level(), 0.75);
    QCOMPARE(f.clock.pending(), 1);  // the frame timer alone
    f.steam->cool();
    QCOMPARE(f.steam->level(), 0.0);
    QCOMPARE(f.clock.pending(), 0);
  }

  void coolOnAColdGlassRedrawsOnce() {
    Fixture f;
    QSignalSpy levelChanged(f.steam.get(), &Steam::levelChanged);
    f.steam->cool();
    QCOMPARE(f.frames.size(), 1);
    QCOMPARE(f.frames[0].level, 0.0);
    QCOMPARE(levelChanged.count(), 0);  // an equal level is not announced
    QCOMPARE(f.clock.pending(), 0);
  }

  void coolStopsTheFrames() {
    Fixture f;
    f.steam->rise(0.9, 2.5);
    f.advanceFrames(3);
    f.steam->cool();
    const auto seen = f.frames.size();
    QCOMPARE(f.clock.pending(), 0);
    f.clock.advance(seconds(10));
    QCOMPARE(f.frames.size(), seen);
  }

  void alwaysOnNeverCools() {
    Fixture f(true);
    QVERIFY(f.steam->alwaysOn());
    f.steam->rise(0.6, 2.5);
    QCOMPARE(f.clock.pending(), 1);  // frames, no cool-down
    f.clock.advance(seconds(10));
    QCOMPARE(f.steam->level(), 0.6);
    f.steam->cool();
    QCOMPARE(f.steam->level(), 0.6);
    QCOMPARE(f.clock.pending(), 1);
    const auto seen = f.frames.size();
    f.advanceFrames(1);
    QCOMPARE(f.frames.size(), seen + 1);
  }

  void alwaysOnIsReadOnceAndOnlyAsABool_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("alwaysOn");
    QTest::newRow("absent") << QVariant() << false;
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
    QTest::newRow("a string") << QVariant("true") << false;
    QTest::newRow("a number") << QVariant(1) << false;
  }
  void alwaysOnIsReadOnceAndOnlyAsABool() {
    QFETCH(QVariant, stored);
    QFETCH(bool, alwaysOn);
    ManualClock clock;
    MemoryDefaults defaults;
    if (stored.isValid()) defaults.seed(Steam::alwaysOnKey, stored);
    Steam steam(Context{&clock, &defaults, nullptr, {}});
    QCOMPARE(steam.alwaysOn(), alwaysOn);
    defaults.setBool(Steam::alwaysOnKey, !alwaysOn);
    QCOMPARE(steam.alwaysOn(), alwaysOn);
    QCOMPARE(defaults.writes().size(), 1);  // the steam itself writes nothing
  }

  void badDelaysCoolAtTheNextMoment_data() {
    QTest::addColumn<double>("delay");
    QTest::newRow("not a number") << notANumber;
    QTest::newRow("negative") << -1.0;
    QTest::newRow("+inf") << inf;
    QTest::newRow("zero") << 0.0;
  }
  void badDelaysCoolAtTheNextMoment() {
    QFETCH(double, delay);
    Fixture f;
    f.steam->rise(0.5, delay);
    QCOMPARE(f.steam->level(), 0.5);
    f.clock.advance(Duration(0));
    QCOMPARE(f.steam->level(), 0.0);
    QCOMPARE(f.clock.pending(), 0);
  }

  void aHugeDelayStaysUp() {
    Fixture f;
    f.steam->rise(0.5, 1e300);
    f.clock.advance(seconds(3600));
    QCOMPARE(f.steam->level(), 0.5);
    QCOMPARE(f.clock.pending(), 2);
  }

  void destroyingLeavesNothingPending() {
    Fixture f;
    f.steam->rise(0.5, 2.5);
    QCOMPARE(f.clock.pending(), 2);
    f.steam.reset();
    QCOMPARE(f.clock.pending(), 0);
    f.clock.advance(seconds(5));  // nothing left to call a destroyed Steam
  }
};

QTEST_GUILESS_MAIN(TestSteam)
#include "tst_steam.moc"

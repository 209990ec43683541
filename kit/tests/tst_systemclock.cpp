#include "kit/Clock.h"

#include <QRegularExpression>

#include <QTest>

using namespace std::chrono_literals;

class TestSystemClock : public QObject {
  Q_OBJECT
 private slots:
  void init() { QTest::failOnWarning(QRegularExpression(".*")); }

  void timersFireOnTheEventLoopUntilCancelled() {
    SystemClock clock;
    int once = 0;
    int ticks = 0;
    auto delay = clock.after(10ms, [&] { ++once; });
    auto tick = clock.repeating(5ms, [&] { ++ticks; });
    QVERIFY(delay->isActive());
    QTRY_COMPARE(once, 1);
    QVERIFY(!delay->isActive());
    QTRY_VERIFY(ticks >= 2);
    tick->cancel();
    const int seen = ticks;
    QTest::qWait(20);
    QCOMPARE(ticks, seen);
    QCOMPARE(once, 1);
  }

  // Ticks fall on whole multiples of the interval since boot, so timers whose
  // intervals divide one another expire at the same instants (one wake-up).
  void repeatingTicksFallOnTheirGrid_data() {
    QTest::addColumn<Duration>("now");
    QTest::addColumn<Duration>("interval");
    QTest::addColumn<Duration>("first");
    QTest::newRow("between") << Duration(1230ms) << Duration(500ms) << Duration(1500ms);
    QTest::newRow("on the grid: the next one") << Duration(1500ms) << Duration(500ms) << Duration(2000ms);
    QTest::newRow("a second shares the half second's grid") << Duration(1230ms) << Duration(1s) << Duration(2s);
    QTest::newRow("fifteen seconds") << Duration(16s) << Duration(15s) << Duration(30s);
    QTest::newRow("no interval: the next nanosecond") << Duration(7) << Duration(0) << Duration(8);
  }
  void repeatingTicksFallOnTheirGrid() {
    QFETCH(Duration, now);
    QFETCH(Duration, interval);
    QFETCH(Duration, first);
    QCOMPARE(SystemClock::firstTick(now, interval), first);
  }

  void repeatingTimersTickUntilCancelled() {
    SystemClock clock;
    int ticks = 0;
    auto tick = clock.repeating(5ms, [&] { ++ticks; });
    QTRY_VERIFY(ticks >= 3);
    QVERIFY(tick->isActive());
    tick->cancel();
    QVERIFY(!tick->isActive());
  }

  void aTickMayDropItsOwnHandle() {
    SystemClock clock;
    Timer tick;
    int ticks = 0;
    tick = clock.repeating(5ms, [&] {
      ++ticks;
      tick.reset();
    });
    QTRY_COMPARE(ticks, 1);
    QVERIFY(!tick);
  }

  void aDelayOfZeroStillFires() {
    SystemClock clock;
    int fired = 0;
    auto none = clock.after(Duration(0), [&] { ++fired; });
    auto negative = clock.after(-seconds(1), [&] { ++fired; });
    QTRY_COMPARE(fired, 2);
    QVERIFY(!none->isActive());
  }

  // Once, at the next instant a timer of that interval ticks, not an interval
  // from now: a delay counted from now would come up to a second late here.
  void theNextTickFallsOnTheGridOnce() {
    SystemClock clock;
    const Duration due = SystemClock::firstTick(clock.monotonicNow(), 1s);
    int fired = 0;
    Duration at{};
    auto next = clock.atNextTick(1s, [&] {
      ++fired;
      at = clock.monotonicNow();
    });
    QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 3000);
    QVERIFY(!next->isActive());
    QVERIFY(at >= due);
    QVERIFY2(at - due < 250ms, qPrintable(QString::number((at - due).count() / 1e6) + " ms late"));
  }

  void aDelayMayDropItsOwnHandleWhenItFires() {
    SystemClock clock;
    Timer delay;
    int fired = 0;
    delay = clock.after(5ms, [&] {
      ++fired;
      delay.reset();
    });
    QTRY_COMPARE(fired, 1);
    QVERIFY(!delay);
  }

  void monotonicTimeMovesWithTheDelays() {
    SystemClock clock;
    const Duration start = clock.monotonicNow();
    bool fired = false;
    auto delay = clock.after(20ms, [&] { fired = true; });
    QTRY_VERIFY(fired);
    QVERIFY(clock.monotonicNow() - start >= 20ms);
  }

  // QTimer takes int milliseconds; these would wrap to 1 ms and to a negative interval.
  void delaysBeyondTheTimerRangeStayPending_data() {
    QTest::addColumn<qint64>("ms");
    QTest::newRow("2^32 + 1 ms") << (qint64(1) << 32) + 1;
    QTest::newRow("35 days") << qint64(35) * 24 * 3600 * 1000;
  }
  void delaysBeyondTheTimerRangeStayPending() {
    QFETCH(qint64, ms);
    SystemClock clock;
    int fired = 0;
    auto delay = clock.after(std::chrono::milliseconds(ms), [&] { ++fired; });
    auto tick = clock.repeating(std::chrono::milliseconds(ms), [&] { ++fired; });
    QTest::qWait(30);
    QCOMPARE(fired, 0);
    QVERIFY(delay->isActive());
    QVERIFY(tick->isActive());
  }
};

QTEST_GUILESS_MAIN(TestSystemClock)
#include "tst_systemclock.moc"

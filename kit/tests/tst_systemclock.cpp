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

  void aDelayOfZeroStillFires() {
    SystemClock clock;
    int fired = 0;
    auto none = clock.after(Duration(0), [&] { ++fired; });
    auto negative = clock.after(-seconds(1), [&] { ++fired; });
    QTRY_COMPARE(fired, 2);
    QVERIFY(!none->isActive());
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

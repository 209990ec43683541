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

#include "kit/testing/ManualClock.h"

#include <QTest>

class TestManualClock : public QObject {
  Q_OBJECT
 private slots:
  void firesDueTimersInTimeOrder() {
    ManualClock clock;
    QStringList log;
    auto tick = clock.repeating(seconds(1), [&] { log << QString("tick@%1").arg(clock.monotonicNow().count() / 1000000); });
    auto once = clock.after(seconds(1.5), [&] { log << QString("once@%1").arg(clock.monotonicNow().count() / 1000000); });
    clock.advance(seconds(3));
    QCOMPARE(log, QStringList({"tick@1000", "once@1500", "tick@2000", "tick@3000"}));
    QCOMPARE(clock.monotonicNow(), seconds(3));
    QVERIFY(!once->isActive());
    QVERIFY(tick->isActive());
  }

  // On whole multiples of the interval since the clock's start; from one, the next.
  void theNextTickFallsOnTheGrid() {
    ManualClock clock;
    clock.advance(seconds(1.23));
    QList<Duration> fired;
    auto first = clock.atNextTick(seconds(0.5), [&] { fired << clock.monotonicNow(); });
    clock.advance(seconds(0.27));
    QCOMPARE(fired, QList<Duration>{seconds(1.5)});
    auto second = clock.atNextTick(seconds(0.5), [&] { fired << clock.monotonicNow(); });
    clock.advance(seconds(1));
    QCOMPARE(fired, (QList<Duration>{seconds(1.5), seconds(2)}));
    QCOMPARE(clock.pending(), 0);
  }

  void cancelledOrDroppedHandlesNeverFire() {
    ManualClock clock;
    int fired = 0;
    auto a = clock.after(seconds(1), [&] { ++fired; });
    auto b = clock.repeating(seconds(1), [&] { ++fired; });
    a->cancel();
    b.reset();
    clock.advance(seconds(5));
    QCOMPARE(fired, 0);
    QCOMPARE(clock.pending(), 0);
  }

  void aTimerMayCancelItselfOrScheduleAnother() {
    ManualClock clock;
    QStringList log;
    Timer self;
    Timer chained;
    self = clock.repeating(seconds(1), [&] {
      log << "self";
      self.reset();
      chained = clock.after(seconds(0.5), [&] { log << "chained"; });
    });
    clock.advance(seconds(3));
    QCOMPARE(log, QStringList({"self", "chained"}));
  }

  void wallClockMovesWithTimeAndCanBeSet() {
    ManualClock clock(QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59)));
    clock.advance(seconds(2));
    QCOMPARE(clock.wallNow().date(), QDate(2026, 1, 2));
    clock.setWallTime(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    clock.advance(seconds(1));
    QCOMPARE(clock.wallNow(), QDateTime(QDate(2025, 1, 1), QTime(0, 0, 1)));
    QCOMPARE(clock.monotonicNow(), seconds(3));
  }
};

QTEST_GUILESS_MAIN(TestManualClock)
#include "tst_manualclock.moc"

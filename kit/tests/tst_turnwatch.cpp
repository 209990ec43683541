#include "kit/TurnWatch.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <ctime>
#include <thread>

#include <sched.h>
#include <unistd.h>

namespace {

// Holds the main thread as a handler that does its work in one go would:
// `ms` of the processor's time, however busy the machine.
void work(int ms) {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  const qint64 until = now.tv_sec * 1000000000LL + now.tv_nsec + ms * 1000000LL;
  do {
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  } while (now.tv_sec * 1000000000LL + now.tv_nsec < until);
}

// Holds it as a handler that waits for an answer would.
void wait(int ms) { ::usleep(static_cast<useconds_t>(ms) * 1000); }

// Runs the event loop until `turns` turns have been measured.
bool turnUntil(const TurnWatch& watch, qint64 turns) {
  return QTest::qWaitFor([&] { return watch.turns() >= turns; }, 5000);
}

}  // namespace

// The watch on the test's own event loop (glib's, as in the program).
class TestTurnWatch : public QObject {
  Q_OBJECT
 private slots:
  void takesItsLimitFromTheEnvironment_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("limit");  // 0: no watch
    QTest::newRow("unset") << QByteArray() << qint64(0);
    QTest::newRow("50") << QByteArray("50") << qint64(50);
    QTest::newRow("zero") << QByteArray("0") << qint64(0);
    QTest::newRow("negative") << QByteArray("-5") << qint64(0);
    QTest::newRow("not a number") << QByteArray("fast") << qint64(0);
  }
  void takesItsLimitFromTheEnvironment() {
    QFETCH(QByteArray, value);
    QFETCH(qint64, limit);
    if (value.isNull()) qunsetenv("ORVIK_WATCHDOG_MS");
    else qputenv("ORVIK_WATCHDOG_MS", value);
    const auto watch = TurnWatch::fromEnvironment();
    qunsetenv("ORVIK_WATCHDOG_MS");
    QCOMPARE(watch ? watch->limitMs() : 0, limit);
  }

  // Work handed to the loop in one piece is one long turn, whichever way it
  // arrives (a timer, a posted call), and so is a wait inside a turn.
  void measuresATurnThatHoldsTheLoop_data() {
    QTest::addColumn<bool>("posted");
    QTest::addColumn<bool>("waits");
    QTest::newRow("work from a timer") << false << false;
    QTest::newRow("work from a posted call") << true << false;
    QTest::newRow("a wait from a posted call") << true << true;
  }
  void measuresATurnThatHoldsTheLoop() {
    QFETCH(bool, posted);
    QFETCH(bool, waits);
    TurnWatch watch(50);
    const auto hold = [waits] { waits ? wait(80) : work(80); };
    if (posted) QMetaObject::invokeMethod(this, hold, Qt::QueuedConnection);
    else QTimer::singleShot(10, this, hold);
    QVERIFY(QTest::qWaitFor([&] { return watch.overLimit() > 0; }, 5000));
    QVERIFY2(watch.longestMs() >= 80, qPrintable(watch.summary()));
    QCOMPARE(watch.report(0), TurnWatch::overLimitStatus);
    // A program that failed keeps its own status.
    QCOMPARE(watch.report(2), 2);
  }

  // A turn that shares its processor with another busy thread takes longer
  // by the clock than its work: only the work counts.
  void aTurnSlowedByAnotherThreadCountsItsWork() {
    cpu_set_t saved;
    QVERIFY(::sched_getaffinity(0, sizeof saved, &saved) == 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(::sched_getcpu(), &one);
    QVERIFY(::sched_setaffinity(0, sizeof one, &one) == 0);
    std::atomic<bool> done = false;
    std::thread rival([&] {
      ::sched_setaffinity(0, sizeof one, &one);
      while (!done) {
      }
    });
    TurnWatch watch(50);
    QElapsedTimer clock;
    qint64 tookMs = 0;
    // A loop of its own, which waits between turns as the program's does.
    QEventLoop loop;
    QMetaObject::invokeMethod(
        this,
        [&] {
          clock.start();
          work(40);
          tookMs = clock.elapsed();
          QTimer::singleShot(20, &loop, &QEventLoop::quit);
        },
        Qt::QueuedConnection);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    done = true;
    rival.join();
    ::sched_setaffinity(0, sizeof saved, &saved);
    QVERIFY(tookMs > 0);
    QVERIFY2(tookMs >= 60, qPrintable(QString::number(tookMs)));  // the rival had its share
    QVERIFY2(watch.longestMs() >= 40 && watch.overLimit() == 0, qPrintable(watch.summary()));
  }

  // Waiting is no turn: a loop that sleeps between short ticks stays far
  // under the limit, however long it waits.
  void anIdleLoopStaysUnderTheLimit() {
    TurnWatch watch(50);
    QTimer tick;
    tick.start(30);
    QVERIFY(turnUntil(watch, 10));
    QVERIFY2(watch.longestMs() < 50, qPrintable(watch.summary()));
    QCOMPARE(watch.overLimit(), 0);
    QCOMPARE(watch.report(0), 0);
    QVERIFY(watch.summary().contains(QStringLiteral("0 over the limit of 50 ms")));
  }

  // Once gone, the watch is out of the loop, which turns on without it.
  void aWatchGoneLeavesTheLoop() {
    {
      TurnWatch watch(50);
      QVERIFY(turnUntil(watch, 1));
    }
    bool fired = false;
    QTimer::singleShot(0, this, [&fired] { fired = true; });
    QVERIFY(QTest::qWaitFor([&fired] { return fired; }, 5000));
  }
};

QTEST_GUILESS_MAIN(TestTurnWatch)
#include "tst_turnwatch.moc"

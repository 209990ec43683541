#include "kit/Workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <semaphore>

#include <QTest>
#include <QThread>

#include <memory>
#include <thread>

// Work on a module's own threads: results back on the receiver's thread while
// it lives, and every job told to stop when its owner goes or the program quits.
class TestWorkers : public QObject {
  Q_OBJECT
 private slots:
  void runsWorkOnTheReceiversThread() {
    QObject receiver;
    const auto handback = Handback::to(&receiver);
    QThread* ranOn = nullptr;
    std::thread([handback, &ranOn] { handback->post([&ranOn] { ranOn = QThread::currentThread(); }); }).join();
    QCOMPARE(ranOn, nullptr);  // never inline
    QTRY_COMPARE(ranOn, QThread::currentThread());
  }

  void dropsWorkOnceTheReceiverHasGone_data() {
    QTest::addColumn<bool>("postedBefore");
    QTest::newRow("posted, then the receiver goes") << true;
    QTest::newRow("the receiver goes, then posted") << false;
  }
  void dropsWorkOnceTheReceiverHasGone() {
    QFETCH(bool, postedBefore);
    auto receiver = std::make_unique<QObject>();
    const auto handback = Handback::to(receiver.get());
    bool ran = false;
    const auto post = [&] { std::thread([handback, &ran] { handback->post([&ran] { ran = true; }); }).join(); };
    if (postedBefore) post();
    handback->close();
    receiver.reset();
    if (!postedBefore) post();
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QVERIFY(!ran);
  }

  void quittingStopsWhatRunsAndDropsWhatWaits() {
    std::stop_source quit;
    std::binary_semaphore started(0);
    std::atomic<bool> sawStop = false;
    std::atomic<int> laterRan = 0;
    {
      Workers workers(1, quit.get_token());
      workers.run([&](std::stop_token stop) {
        started.release();
        while (!stop.stop_requested()) std::this_thread::yield();
        sawStop = true;
      });
      for (int i = 0; i < 3; ++i) workers.run([&](std::stop_token) { ++laterRan; });
      started.acquire();
      quit.request_stop();
      QVERIFY(workers.stopRequested());
      QVERIFY(workers.stopAndWait(5000));
      workers.run([&](std::stop_token) { ++laterRan; });  // refused once stopped
    }
    QVERIFY(sawStop);
    QCOMPARE(laterRan.load(), 0);
  }

  void theOwnerGoingWaitsForTheJobAndStopsIt() {
    std::atomic<bool> finished = false;
    std::binary_semaphore started(0);
    {
      Workers workers(2);
      workers.run([&](std::stop_token stop) {
        started.release();
        while (!stop.stop_requested()) std::this_thread::yield();
        finished = true;
      });
      started.acquire();
    }
    QVERIFY(finished);  // the destructor waited
  }

  void raisesTheNiceValueOfItsThreads() {
    const int before = getpriority(PRIO_PROCESS, 0);
    Workers workers(1, {}, 5);
    std::atomic<int> seen = -100;
    std::binary_semaphore done(0);
    for (int i = 0; i < 2; ++i)  // raised once, not once per job
      workers.run([&](std::stop_token) {
        seen = getpriority(PRIO_PROCESS, 0);
        done.release();
      });
    done.acquire();
    done.acquire();
    QCOMPARE(seen.load(), std::min(before + 5, 19));
    QCOMPARE(getpriority(PRIO_PROCESS, 0), before);  // the caller's own thread untouched
  }
};

QTEST_GUILESS_MAIN(TestWorkers)
#include "tst_workers.moc"

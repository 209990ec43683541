#include "kit/Background.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

class Owner : public QObject {
  Q_OBJECT
 public:
  QList<int> results;
  QThread* deliveredOn = nullptr;
};

class TestBackground : public QObject {
  Q_OBJECT
 private slots:
  void resultsComeBackOnTheMainThread() {
    Owner owner;
    QThread* worker = nullptr;
    runInBackground(
        &owner, [&worker] { worker = QThread::currentThread(); return 42; },
        [](Owner* o, int value) {
          o->results << value;
          o->deliveredOn = QThread::currentThread();
        });
    QTRY_COMPARE(owner.results, QList<int>{42});
    QVERIFY(worker != QThread::currentThread());
    QCOMPARE(owner.deliveredOn, QThread::currentThread());
  }

  void aJobOutlivingItsOwnerIsDropped() {
    auto* owner = new Owner;
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    bool called = false;
    runInBackground(
        owner,
        [&] {
          while (!release) QThread::yieldCurrentThread();
          finished = true;
        },
        [&called](Owner*) { called = true; });
    delete owner;
    release = true;
    QTRY_VERIFY(finished.load());
    QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(!called);
  }
};

QTEST_GUILESS_MAIN(TestBackground)
#include "tst_background.moc"

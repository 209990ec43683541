#include "spices/Lumbra/Handback.h"

#include <QTest>
#include <QThread>

#include <memory>
#include <thread>

// Results from worker threads, back on the receiver's thread while it lives.
class TestHandback : public QObject {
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
};

QTEST_GUILESS_MAIN(TestHandback)
#include "tst_handback.moc"

#include "platform/fake/FakeFiles.h"

#include <QTest>
#include <QThread>

#include <optional>

namespace {

QUrl file(const char* name) {
  return QUrl::fromLocalFile(QStringLiteral("/home/tea/") + QLatin1String(name));
}

// What a move handed back, and on which thread.
struct Outcome {
  std::optional<QList<QUrl>> moved;
  QThread* thread = nullptr;
  Files::Moved done() {
    return [this](const QList<QUrl>& m) {
      moved = m;
      thread = QThread::currentThread();
    };
  }
};

}  // namespace

class TestFakeFiles : public QObject {
  Q_OBJECT
 private slots:
  void handsTheMovedBackOnTheMainThread() {
    FakeFiles files;
    files.refuse(file("b"));
    QObject receiver;
    Outcome outcome;
    files.moveToTrash({file("a"), file("b"), QUrl("https://example.org/c"), file("d")}, &receiver, outcome.done());
    QVERIFY(!outcome.moved);
    QTRY_VERIFY(outcome.moved);
    QCOMPARE(*outcome.moved, (QList<QUrl>{file("a"), file("d")}));
    QCOMPARE(outcome.thread, QThread::currentThread());
    QCOMPARE(files.trashed(), (QList<QUrl>{file("a"), file("d")}));
    QCOMPARE(files.requests().size(), 1);
  }

  void movesAnItemOnce() {
    FakeFiles files;
    QObject receiver;
    Outcome first, second;
    files.moveToTrash({file("a")}, &receiver, first.done());
    files.moveToTrash({file("a"), file("b")}, &receiver, second.done());
    QTRY_VERIFY(first.moved && second.moved);
    QCOMPARE(*second.moved, QList<QUrl>{file("b")});
  }

  void holdsMovesUntilReleased() {
    FakeFiles files;
    files.hold();
    QObject receiver;
    Outcome outcome;
    files.moveToTrash({file("a")}, &receiver, outcome.done());
    QTRY_COMPARE(files.waiting(), 1);
    QCoreApplication::processEvents();
    QVERIFY(!outcome.moved);
    QVERIFY(files.trashed().isEmpty());
    files.release();
    QTRY_VERIFY(outcome.moved);
  }

  // The move is made either way; only the hand-back is dropped.
  void dropsTheHandBackWhenTheReceiverIsGone() {
    FakeFiles files;
    files.hold();
    auto receiver = std::make_unique<QObject>();
    Outcome outcome;
    files.moveToTrash({file("a")}, receiver.get(), outcome.done());
    receiver.reset();
    files.finish();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!outcome.moved);
    QCOMPARE(files.trashed(), QList<QUrl>{file("a")});
  }

  void recordsWhatItReveals() {
    FakeFiles files;
    files.reveal(file("a"));
    QCOMPARE(files.revealed(), QList<QUrl>{file("a")});
  }
};

QTEST_GUILESS_MAIN(TestFakeFiles)
#include "tst_fakefiles.moc"

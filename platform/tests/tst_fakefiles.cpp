#include "platform/fake/FakeFiles.h"

#include <QTest>
#include <QThread>

#include <optional>

namespace {

using Trashed = Files::Trashed;

QByteArray path(const char* name) {
  return QByteArray("/home/tea/") + name;
}
Files::Item item(const char* name) {
  return Files::Item{path(name), "/home/tea"};
}

// What a move handed back, and on which thread.
struct Outcome {
  std::optional<QList<Trashed>> outcomes;
  QThread* thread = nullptr;
  Files::Moved done() {
    return [this](const QList<Trashed>& o) {
      outcomes = o;
      thread = QThread::currentThread();
    };
  }
};

const QDateTime when(QDate(2026, 3, 2), QTime(9, 0));

}  // namespace

class TestFakeFiles : public QObject {
  Q_OBJECT
 private slots:
  // One outcome per item, in order, with the reason the test gave.
  void handsTheOutcomesBackOnTheMainThread() {
    FakeFiles files;
    files.refuse(path("b"), Trashed::NoSpace);
    files.refuse(path("c"));
    QObject receiver;
    Outcome outcome;
    files.moveToTrash({item("a"), item("b"), item("c"), Files::Item{"relative", "/"}, item("d")}, when, &receiver,
                      outcome.done());
    QVERIFY(!outcome.outcomes);
    QTRY_VERIFY(outcome.outcomes);
    QCOMPARE(*outcome.outcomes, (QList<Trashed>{Trashed::Moved, Trashed::NoSpace, Trashed::NoTrashThere,
                                                Trashed::Failed, Trashed::Moved}));
    QCOMPARE(outcome.thread, QThread::currentThread());
    QCOMPARE(files.trashed(), (QList<QByteArray>{path("a"), path("d")}));
    QCOMPARE(files.requests().size(), 1);
    QCOMPARE(files.deletedAt(), QList<QDateTime>{when});
  }

  void movesAnItemOnce() {
    FakeFiles files;
    QObject receiver;
    Outcome first, second;
    files.moveToTrash({item("a")}, when, &receiver, first.done());
    files.moveToTrash({item("a"), item("b")}, when, &receiver, second.done());
    QTRY_VERIFY(first.outcomes && second.outcomes);
    QCOMPARE(*second.outcomes, (QList<Trashed>{Trashed::Gone, Trashed::Moved}));
  }

  void holdsMovesUntilReleased() {
    FakeFiles files;
    files.hold();
    QObject receiver;
    Outcome outcome;
    files.moveToTrash({item("a")}, when, &receiver, outcome.done());
    QTRY_COMPARE(files.waiting(), 1);
    QCoreApplication::processEvents();
    QVERIFY(!outcome.outcomes);
    QVERIFY(files.trashed().isEmpty());
    files.release();
    QTRY_VERIFY(outcome.outcomes);
  }

  // The move is made either way; only the hand-back is dropped.
  void dropsTheHandBackWhenTheReceiverIsGone() {
    FakeFiles files;
    files.hold();
    auto receiver = std::make_unique<QObject>();
    Outcome outcome;
    files.moveToTrash({item("a")}, when, receiver.get(), outcome.done());
    receiver.reset();
    files.finish();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!outcome.outcomes);
    QCOMPARE(files.trashed(), QList<QByteArray>{path("a")});
  }

  void recordsWhatItReveals() {
    FakeFiles files;
    const QUrl url = Files::urlOf(path("a"));
    files.reveal(url);
    QCOMPARE(files.revealed(), QList<QUrl>{url});
  }

  // A name that is not UTF-8 keeps its bytes in its URL.
  void urlsKeepTheBytes() {
    const QUrl url = Files::urlOf("/home/tea/movie\xff one.mkv");
    QCOMPARE(url.toEncoded(), "file:///home/tea/movie%FF%20one.mkv");
    QCOMPARE(url.scheme(), "file");
    QVERIFY(url.isValid());
  }
};

QTEST_GUILESS_MAIN(TestFakeFiles)
#include "tst_fakefiles.moc"

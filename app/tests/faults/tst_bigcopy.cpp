#include "kit/TurnWatch.h"
#include "platform/linux/QtPasteboard.h"

#include <QProcess>
#include <QTest>

// Another program copies 32 MB: the clipboard is read while the event loop
// goes on, polled as the clipboard history polls it, and no turn of the loop
// takes 50 ms or more meanwhile.
class TestBigCopy : public QObject {
  Q_OBJECT
 private slots:
  void aLargeCopyComesOverWithoutHoldingTheLoop() {
    const qsizetype size = 32 << 20;
    QtPasteboard board;
    const qint64 start = board.changeCount();
    TurnWatch watch(50);
    QProcess owner;
    owner.start(CLIPBOARD_OWNER, {"big", QString::number(size)});
    QVERIFY(owner.waitForReadyRead(5000));
    QTRY_VERIFY_WITH_TIMEOUT(board.changeCount() > start, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(board.contents(), 30000);
    const qint64 longest = watch.longestMs();
    QCOMPARE(board.contents()->text().size(), size);
    qInfo("%s", qPrintable(watch.summary()));
    QVERIFY2(longest < 50, qPrintable(watch.summary()));
    owner.kill();
    owner.waitForFinished();
  }
};

QTEST_MAIN(TestBigCopy)
#include "tst_bigcopy.moc"

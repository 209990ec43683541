#include "platform/linux/QtPasteboard.h"
#include "platform/tests/X11Probes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

// Against the headless desktop's X server, on the xcb platform.
class TestQtPasteboard : public QObject {
  Q_OBJECT
 private slots:
  void anotherProgramsCopyMovesTheCount() {
    QtPasteboard board;
    const qint64 start = board.changeCount();
    Xclip copy({"-selection", "clipboard"}, "copied elsewhere");
    QTRY_VERIFY_WITH_TIMEOUT(board.changeCount() > start, 5000);
    QCOMPARE(board.contents()->text(), QString("copied elsewhere"));
  }

  void aPrimaryOnlyChangeDoesNotMoveIt() {
    QtPasteboard board;
    const qint64 start = board.changeCount();
    Xclip select({"-selection", "primary"}, "selected only");
    QVERIFY(select.process.waitForStarted());
    // A clipboard change afterwards shows the notices are flowing, in order.
    Xclip after({"-selection", "clipboard"}, "after");
    QTRY_COMPARE_WITH_TIMEOUT(board.changeCount(), start + 1, 5000);
    QCOMPARE(board.contents()->text(), QString("after"));
  }

  void ourWriteIsReadableByOthersAndCountedOnce() {
    QtPasteboard board;
    ProbeWindow window("orvikprobe", "OrvikProbe");
    QVERIFY(window.click());  // the put-back follows a click
    const qint64 start = board.changeCount();
    board.writeString("put back ✓");
    QCOMPARE(board.changeCount(), start + 1);
    QCOMPARE(Xclip::read(), QString("put back ✓"));
    // No late notice of our own write: the next copy is the only change after it.
    Xclip next({"-selection", "clipboard"}, "next");
    QTRY_COMPARE_WITH_TIMEOUT(board.changeCount(), start + 2, 5000);
    QCOMPARE(board.contents()->text(), QString("next"));
  }

  // Another program pastes a PNG; we see our own copy as a picture, once.
  void ourPictureIsReadableByOthersAndCountedOnce() {
    QtPasteboard board;
    ProbeWindow window("orvikprobe", "OrvikProbe");
    QVERIFY(window.click());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(0xD2542A));
    const qint64 start = board.changeCount();
    board.writeImage(picture);
    QCOMPARE(board.changeCount(), start + 1);
    QVERIFY(board.contents()->formats().contains("image/png"));
    QVERIFY(!board.contents()->hasText());
    QProcess paste;
    paste.start("xclip", {"-o", "-selection", "clipboard", "-t", "image/png"});
    // The paste is answered by our event loop.
    QTRY_VERIFY_WITH_TIMEOUT(paste.state() == QProcess::NotRunning, 5000);
    QCOMPARE(QImage::fromData(paste.readAllStandardOutput()).convertToFormat(QImage::Format_RGB32), picture);
    Xclip next({"-selection", "clipboard"}, "next");
    QTRY_COMPARE_WITH_TIMEOUT(board.changeCount(), start + 2, 5000);
    QCOMPARE(board.contents()->text(), QString("next"));
  }

  // Qt waits 5 s for each answer; a history asks for the formats, the text and
  // a URL list of every change, so a silent owner cost three waits or more.
  void anOwnerThatNeverAnswersCostsOneWait() {
    QtPasteboard board;
    const qint64 start = board.changeCount();
    QProcess owner;
    owner.start(SILENT_OWNER);
    QVERIFY(owner.waitForReadyRead(5000));
    QTRY_VERIFY_WITH_TIMEOUT(board.changeCount() > start, 5000);
    const QMimeData* contents = board.contents();
    QElapsedTimer waited;
    waited.start();
    QVERIFY(contents->formats().isEmpty());
    QVERIFY(!contents->hasText());
    QVERIFY(contents->text().isEmpty());
    QVERIFY(contents->data("text/uri-list").isEmpty());
    QVERIFY(contents->formats().isEmpty());
    QVERIFY2(waited.elapsed() < 7000, qPrintable(QString("waited %1 ms").arg(waited.elapsed())));
    waited.restart();
    QVERIFY(contents->text().isEmpty());  // the same change asks nothing more
    QVERIFY(waited.elapsed() < 100);

    // Another program's copy is read as ever.
    Xclip copy({"-selection", "clipboard"}, "answered");
    QTRY_VERIFY_WITH_TIMEOUT(board.contents()->text() == QString("answered"), 5000);
    owner.kill();
    owner.waitForFinished();
  }
};

QTEST_MAIN(TestQtPasteboard)
#include "tst_qtpasteboard.moc"

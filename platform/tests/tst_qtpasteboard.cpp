#include "platform/linux/QtPasteboard.h"
#include "platform/tests/X11Probes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

namespace {

// Another program's copy, once it has come over: null when it did not within 10 s.
const QMimeData* arrived(const QtPasteboard& board) {
  return QTest::qWaitFor([&] { return board.contents() != nullptr; }, 10000) ? board.contents() : nullptr;
}

}  // namespace

// Against the headless desktop's X server, on the xcb platform.
class TestQtPasteboard : public QObject {
  Q_OBJECT
 private slots:
  void anotherProgramsCopyMovesTheCount() {
    QtPasteboard board;
    const qint64 start = board.changeCount();
    Xclip copy({"-selection", "clipboard"}, "copied elsewhere");
    QTRY_VERIFY_WITH_TIMEOUT(board.changeCount() > start, 5000);
    QVERIFY(arrived(board));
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
    QVERIFY(arrived(board));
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
    QVERIFY(arrived(board));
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
    QVERIFY(arrived(board));
    QCOMPARE(board.contents()->text(), QString("next"));
  }

  // Our own copy is in hand at once, without asking the X server.
  void ourCopyIsInHandAtOnce() {
    QtPasteboard board;
    ProbeWindow window("orvikprobe", "OrvikProbe");
    QVERIFY(window.click());
    board.writeString("ours");
    QVERIFY(board.contents());
    QCOMPARE(board.contents()->text(), QString("ours"));
  }

  // An owner that never answers costs one wait, off the event loop: the copy
  // stays on its way, then comes as nothing.
  void anOwnerThatNeverAnswersCostsOneWait() {
    QtPasteboard board;
    const qint64 start = board.changeCount();
    QProcess owner;
    owner.start(CLIPBOARD_OWNER, {"silent"});
    QVERIFY(owner.waitForReadyRead(5000));
    QTRY_VERIFY_WITH_TIMEOUT(board.changeCount() > start, 5000);
    QVERIFY(!board.contents());
    const QMimeData* contents = arrived(board);
    QVERIFY(contents);
    QVERIFY(contents->formats().isEmpty());
    QVERIFY(!contents->hasText());

    // Another program's copy is read as ever.
    Xclip copy({"-selection", "clipboard"}, "answered");
    QTRY_VERIFY_WITH_TIMEOUT(board.contents() && board.contents()->text() == QString("answered"), 5000);
    owner.kill();
    owner.waitForFinished();
  }
};

QTEST_MAIN(TestQtPasteboard)
#include "tst_qtpasteboard.moc"

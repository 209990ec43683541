#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"

#include <QTest>
#include <QUrl>

class TestFakePasteboard : public QObject {
  Q_OBJECT
 private slots:
  void everyChangeMovesTheCount() {
    FakePasteboard board;
    const qint64 start = board.changeCount();
    board.copyText("one");
    board.copyUrls({QUrl("https://example.org/")});
    board.copyData({{"image/png", QByteArray("\x89PNG")}});
    board.writeString("ours");
    board.writeImage(QImage(2, 2, QImage::Format_RGB32));
    board.clear();
    QCOMPARE(board.changeCount(), start + 6);
    QVERIFY(board.contents()->formats().isEmpty());
  }

  void holdsWhatWasCopied() {
    FakePasteboard board;
    board.copyUrls({QUrl("file:///tmp/a.txt")});
    QCOMPARE(board.contents()->urls(), QList<QUrl>({QUrl("file:///tmp/a.txt")}));
    board.copyData({{"image/png", "png"}, {"text/plain", "caption"}});
    QCOMPARE(board.contents()->data("image/png"), QByteArray("png"));
    QCOMPARE(board.contents()->text(), QString("caption"));
    board.writeString("back");
    QCOMPARE(board.contents()->text(), QString("back"));
    QVERIFY(!board.contents()->hasUrls());
  }

  // As the real clipboard shows its owner a picture it holds: image/png, and no text.
  void holdsAPictureWrittenAsPng() {
    FakePasteboard board;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    board.writeImage(picture);
    QVERIFY(board.contents()->formats().contains("image/png"));
    QVERIFY(!board.contents()->hasText());
    QCOMPARE(QImage::fromData(board.contents()->data("image/png")), picture);
    QCOMPARE(qvariant_cast<QImage>(board.contents()->imageData()), picture);
  }

  // Looking at the formats is free; each payload fetched counts once.
  void countsPayloadReads() {
    FakePasteboard board;
    board.copyText("hello");
    board.resetReads();
    QVERIFY(board.contents()->hasText());
    QCOMPARE(board.reads(), 0);
    QCOMPARE(board.contents()->text(), QString("hello"));
    QCOMPARE(board.reads(), 1);
    board.copyText("next");
    QCOMPARE(board.reads(), 1);
  }

  void workspaceTellsWhatItWasGiven() {
    FakeWorkspace workspace;
    QVERIFY(!workspace.frontmostApplication());
    workspace.setFrontmost(RunningApp{"org.example.Editor", "Editor"});
    QCOMPARE(workspace.frontmostApplication()->name, QString("Editor"));
  }
};

QTEST_GUILESS_MAIN(TestFakePasteboard)
#include "tst_fakepasteboard.moc"

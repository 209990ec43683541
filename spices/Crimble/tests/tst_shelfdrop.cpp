#include "spices/Crimble/ShelfDrop.h"

#include <QSysInfo>
#include <QTest>

#include <memory>

namespace {

std::unique_ptr<QMimeData> uriList(const QByteArray& list) {
  auto data = std::make_unique<QMimeData>();
  data->setData("text/uri-list", list);
  return data;
}

}  // namespace

Q_DECLARE_METATYPE(Qt::DropActions)

// What the strip takes from a drag, as a pure function of the drag's data,
// and what a tile offers when dragged out.
class TestShelfDrop : public QObject {
  Q_OBJECT
 private slots:
  void takesTheLocalFilesInOrder_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QList<QUrl>>("files");
    const QUrl a("file:///home/me/a.txt"), b("file:///home/me/b%20c.pdf");
    QTest::newRow("as a file manager sends it") << QByteArray("file:///home/me/a.txt\r\nfile:///home/me/b%20c.pdf\r\n")
                                                << QList<QUrl>{a, b};
    QTest::newRow("bare line feeds, no final one") << QByteArray("file:///home/me/a.txt\nfile:///home/me/b%20c.pdf")
                                                   << QList<QUrl>{a, b};
    QTest::newRow("remote URLs between") << QByteArray("http://example.com/x\r\nfile:///home/me/a.txt\r\n"
                                                       "smb://server/share/y\r\nsftp://host/z\r\n"
                                                       "file:///home/me/b%20c.pdf\r\n")
                                         << QList<QUrl>{a, b};
    QTest::newRow("comments and blank lines") << QByteArray("# from a list\r\n\r\nfile:///home/me/a.txt\r\n")
                                              << QList<QUrl>{a};
    QTest::newRow("malformed lines") << QByteArray("file://[::1/x\r\nnot a url\r\nfile:relative/path\r\n"
                                                   "file:///home/me/a.txt\r\n")
                                     << QList<QUrl>{a};
    QTest::newRow("a file on another machine") << QByteArray("file://fileserver/home/me/x\r\nfile:///home/me/a.txt")
                                               << QList<QUrl>{a};
    QTest::newRow("on this machine by name") << QByteArray("file://localhost/home/me/a.txt\r\n")
                                             << QList<QUrl>{QUrl("file://localhost/home/me/a.txt")};
    const QByteArray here = "file://" + QSysInfo::machineHostName().toUtf8() + "/home/me/a.txt";
    QTest::newRow("on this machine by its own name") << here << QList<QUrl>{QUrl::fromEncoded(here)};
    QTest::newRow("nothing") << QByteArray() << QList<QUrl>{};
  }
  void takesTheLocalFilesInOrder() {
    QFETCH(QByteArray, list);
    QFETCH(QList<QUrl>, files);
    QCOMPARE(ShelfDrop::localFiles(*uriList(list)), files);
  }

  void fourteenDroppedComeThroughInOrder() {
    QByteArray list;
    QList<QUrl> files;
    for (int i = 1; i <= 14; ++i) {
      files << QUrl::fromLocalFile(QStringLiteral("/d/%1.txt").arg(i));
      list += files.last().toEncoded() + "\r\n";
    }
    // The whole drop goes to one stage(), which keeps the newest twelve.
    QCOMPARE(ShelfDrop::localFiles(*uriList(list)), files);
  }

  void onlyAUriListIsTaken() {
    QVERIFY(ShelfDrop::carriesFiles(*uriList("file:///a")));
    QMimeData text;
    text.setText("/home/me/a.txt");
    QVERIFY(!ShelfDrop::carriesFiles(text));
    QVERIFY(ShelfDrop::localFiles(text).isEmpty());
  }

  // Whatever the source proposes, as long as it allows a copy at all.
  void takesEveryDropAsACopy_data() {
    QTest::addColumn<Qt::DropActions>("possible");
    QTest::addColumn<bool>("taken");
    QTest::newRow("copy") << Qt::DropActions(Qt::CopyAction) << true;
    QTest::newRow("copy or move") << (Qt::CopyAction | Qt::MoveAction) << true;
    QTest::newRow("copy, move or link") << (Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) << true;
    QTest::newRow("move only") << Qt::DropActions(Qt::MoveAction) << false;
    QTest::newRow("link only") << Qt::DropActions(Qt::LinkAction) << false;
    QTest::newRow("none") << Qt::DropActions() << false;
  }
  void takesEveryDropAsACopy() {
    QFETCH(Qt::DropActions, possible);
    QFETCH(bool, taken);
    const auto action = ShelfDrop::action(possible);
    QCOMPARE(action.has_value(), taken);
    if (taken) QCOMPARE(*action, Qt::CopyAction);
  }

  void offersTheFileAsAUriListAndAsText() {
    const QUrl file = QUrl::fromLocalFile("/home/me/Report final é.pdf");
    const QVariantMap offer = ShelfDrop::offer(file);
    QCOMPARE(offer.keys(), QStringList({"text/plain", "text/uri-list"}));
    QCOMPARE(offer.value("text/uri-list").toString(), QString("file:///home/me/Report%20final%20%C3%A9.pdf\r\n"));
    QCOMPARE(offer.value("text/plain").toString(), QString("file:///home/me/Report%20final%20%C3%A9.pdf"));
    // What the strip takes back from it is the same file.
    QCOMPARE(ShelfDrop::localFiles(*uriList(offer.value("text/uri-list").toString().toUtf8())), QList<QUrl>{file});
  }
};

QTEST_GUILESS_MAIN(TestShelfDrop)
#include "tst_shelfdrop.moc"

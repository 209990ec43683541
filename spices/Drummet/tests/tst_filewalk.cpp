#include "spices/Drummet/FileWalk.h"
#include "spices/Drummet/Scanner.h"
#include "spices/Drummet/tests/GeneratedHome.h"

#include <QProcess>
#include <QTest>

#include <sys/mount.h>

namespace {

// The items a walk beneath `root` hands over, as paths relative to it, with
// "/" after a folder and "!" after an item that could not be read.
QStringList walked(const QString& root, int limit = 1000, const std::stop_token& stop = {}) {
  QStringList items;
  FileWalk::beneath(QFile::encodeName(root), limit, stop, [&](const FileWalk::Item& item) {
    QString name = QFile::decodeName(item.path).mid(root.size() + 1);
    if (item.info == FTS_D) name += u'/';
    if (item.info == FTS_NS) name += u'!';
    items << name;
  });
  items.sort();
  return items;
}

// An ext4 image made without the entry-type feature, loop-mounted while it lives.
struct TypelessDisk {
  QTemporaryDir dir;
  QByteArray mountPoint;
  QString refused;  // why it could not be had here
  bool mounted = false;

  TypelessDisk() {
    const QString image = dir.filePath("typeless.img");
    mountPoint = QFile::encodeName(dir.filePath("mnt"));
    QDir().mkpath(QFile::decodeName(mountPoint));
    if (geteuid() != 0) {
      refused = "mounting an image takes root";
      return;
    }
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(32 * 1024 * 1024)) qFatal("cannot make the image");
    file.close();
    if (const QString error = run("mkfs.ext4", {"-q", "-F", "-O", "^filetype,^dir_index", image}); !error.isEmpty()) {
      refused = "mkfs.ext4: " + error;
      return;
    }
    QProcess features;
    features.start("dumpe2fs", {"-h", image});
    features.waitForFinished(30000);
    if (features.readAllStandardOutput().contains(" filetype")) qFatal("mkfs.ext4 kept the entry types");
    if (const QString error = run("mount", {"-o", "loop", image, QFile::decodeName(mountPoint)}); !error.isEmpty()) {
      refused = "loop-mounting was refused: " + error;
      return;
    }
    mounted = true;
  }
  ~TypelessDisk() {
    if (mounted) umount2(mountPoint.constData(), MNT_DETACH);
  }
  static QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) return program + " did not run";
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return {};
    return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
  }
};

}  // namespace

class TestFileWalk : public QObject {
  Q_OBJECT
 private slots:
  // Each item once, the root never, folders before their contents but not again after.
  void countsEachItemOnce() {
    GeneratedHome h;
    const QString root = h.folder(h.path("root"));
    h.file(root + "/a", 1);
    h.file(root + "/sub/b", 1);
    h.folder(root + "/sub/empty");
    QCOMPARE(walked(root), (QStringList{"a", "sub/", "sub/b", "sub/empty/"}));
  }

  void leavesHiddenNamesOut() {
    GeneratedHome h;
    const QString root = h.folder(h.path("root"));
    h.file(root + "/.hidden", 1);
    h.file(root + "/.git/objects/x", 1);
    h.file(root + "/seen/.dotfile", 1);
    h.file(root + "/seen/plain", 1);
    QCOMPARE(walked(root), (QStringList{"seen/", "seen/plain"}));
  }

  // A link is an item of its own, never entered, wherever it points.
  void neverFollowsALink() {
    GeneratedHome h;
    const QString root = h.folder(h.path("root"));
    h.files(h.outside("elsewhere"), 3, 1);
    h.link(root + "/to-folder", h.outside("elsewhere"));
    h.link(root + "/loop", ".");
    h.link(root + "/sub/up", "..");
    h.link(root + "/dangling", h.outside("missing"));
    QCOMPARE(walked(root), (QStringList{"dangling", "loop", "sub/", "sub/up", "to-folder"}));
  }

  void countsAnUnreadableFolderOnce() {
    REQUIRE_LOCKS();
    GeneratedHome h;
    const QString root = h.folder(h.path("root"));
    h.file(root + "/locked/inside", 1);
    h.lock(root + "/locked");
    h.file(root + "/open", 1);
    QCOMPARE(walked(root), (QStringList{"locked/", "open"}));
  }

  // A folder that may be listed but not entered: its items are counted, unread.
  void countsItemsThatCannotBeRead() {
    REQUIRE_LOCKS();
    GeneratedHome h;
    const QString root = h.folder(h.path("root"));
    h.file(root + "/listed/x", 1);
    h.lock(root + "/listed", 0444);
    QCOMPARE(walked(root), (QStringList{"listed/", "listed/x!"}));
  }

  void rootsThatCannotBeWalked_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a plain file") << "file";
    QTest::newRow("a link to a folder") << "link";
    QTest::newRow("unreadable") << "locked";
  }
  void rootsThatCannotBeWalked() {
    QFETCH(QString, kind);
    if (kind == "locked") REQUIRE_LOCKS();
    GeneratedHome h;
    h.files(h.outside("full"), 2, 1);
    const QString root = h.path("root");
    if (kind == "file") h.file(root, 5);
    if (kind == "link") h.link(root, h.outside("full"));
    if (kind == "locked") {
      h.files(root, 2, 1);
      h.lock(root);
    }
    QCOMPARE(walked(root), QStringList());
  }

  // Where directory entries carry no type, fts reads every item itself and
  // names it (FTS_F, FTS_SL) instead of leaving it unread: each item still
  // comes with its own status, not another's.
  void readsEachItemWhereEntriesCarryNoType() {
    TypelessDisk disk;
    if (!disk.mounted) QSKIP(qPrintable(disk.refused));
    GeneratedHome h;
    const QString root = QFile::decodeName(disk.mountPoint) + "/root";
    h.file(root + "/big.mkv", 200 * 1024 * 1024);
    h.text(root + "/small.txt", "tea!!");
    h.text(root + "/sub/seven.t", "seven b");
    h.link(root + "/link", "small.txt");
    QStringList items;
    FileWalk::beneath(QFile::encodeName(root), 1000, {}, [&](const FileWalk::Item& item) {
      QString line = QFile::decodeName(item.path).mid(root.size() + 1);
      if (item.info == FTS_D) line += u'/';
      if (item.info == FTS_F) line += QStringLiteral(" %1").arg(item.status.st_size);
      if (item.info == FTS_SL) line += QStringLiteral(" -> %1").arg(item.status.st_size);
      items << line;
    });
    items.sort();
    QCOMPARE(items, (QStringList{"big.mkv 209715200", "link -> 9", "small.txt 5", "sub/", "sub/seven.t 7"}));
    QCOMPARE(Scanner::directorySize(QFile::encodeName(root)), 209715200 + 9 + 5 + 7);
  }

  // The limit and the stop request are checked before every item.
  void endsAtTheLimitOrWhenStopped() {
    GeneratedHome h;
    const QString root = h.path("root");
    h.files(root, 10, 1);
    QCOMPARE(walked(root, 4).size(), 4);
    QCOMPARE(walked(root, 10).size(), 10);
    std::stop_source stop;
    int seen = 0;
    const int items = FileWalk::beneath(QFile::encodeName(root), 1000, stop.get_token(), [&](const FileWalk::Item&) {
      if (++seen == 3) stop.request_stop();
    });
    QCOMPARE(items, 3);
    QCOMPARE(seen, 3);
  }
};

QTEST_GUILESS_MAIN(TestFileWalk)
#include "tst_filewalk.moc"

#include "platform/linux/FreedesktopFiles.h"
#include "platform/tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A tmpfs of its own at `path`, unmounted when the test ends.
struct Mount {
  QString path;
  int error = 0;
  explicit Mount(const QString& at) : path(at) {
    QDir().mkpath(path);
    if (mount("orvik-test", QFile::encodeName(path).constData(), "tmpfs", 0, "size=4m,mode=0755") != 0) error = errno;
  }
  bool readOnly() {
    return mount(nullptr, QFile::encodeName(path).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  ~Mount() {
    if (!error) umount2(QFile::encodeName(path).constData(), MNT_DETACH);
  }
};

}  // namespace

// The real freedesktop.org Trash, in a home and a data folder of the test's own.
class TestFreedesktopTrash : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString home_;
  QString cwd_;
  std::optional<QList<QUrl>> moved_;
  QObject receiver_;

  // Moves the items and waits for the hand-back.
  QList<QUrl> trash(const QStringList& paths) {
    FreedesktopFiles files{QDBusConnection(QStringLiteral("none"))};
    QList<QUrl> items;
    for (const QString& p : paths) items << QUrl::fromLocalFile(p);
    moved_.reset();
    files.moveToTrash(items, &receiver_, [this](const QList<QUrl>& moved) { moved_ = moved; });
    if (!QTest::qWaitFor([this] { return moved_.has_value(); })) qFatal("the Trash never answered");
    return *moved_;
  }
  QString homeTrash() const { return home_ + "/.local/share/Trash"; }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    home_ = dir_.path() + "/home";
    cwd_ = dir_.path() + "/cwd";
    QDir().mkpath(home_);
    QDir().mkpath(cwd_);
    // Where Qt 6.4 would wrongly put items when the data folder is missing.
    QVERIFY(QDir::setCurrent(cwd_));
    qputenv("HOME", QFile::encodeName(home_));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_ + "/.local/share"));
  }
  void cleanup() { QDir(dir_.path()).removeRecursively(); }

  // Into the home Trash with their .trashinfo, the data folder made first.
  void movesItemsIntoTheHomeTrash() {
    const QString file = home_ + "/docs/a b#1.txt";
    writeFile(file, "tea");
    writeFile(home_ + "/docs/cache/inner", "leaf");
    QCOMPARE(trash({file, home_ + "/docs/cache", home_ + "/docs/gone.txt"}),
             (QList<QUrl>{QUrl::fromLocalFile(file), QUrl::fromLocalFile(home_ + "/docs/cache")}));
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(read(homeTrash() + "/files/a b#1.txt"), "tea");
    QCOMPARE(read(homeTrash() + "/files/cache/inner"), "leaf");
    // Where to put it back (Qt 6.4 writes the path unescaped, which reads the same here).
    const QByteArray info = read(homeTrash() + "/info/a b#1.txt.trashinfo");
    const QList<QByteArray> lines = info.split('\n');
    const auto path =
        std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) { return l.startsWith("Path="); });
    QVERIFY2(path != lines.end(), info.constData());
    QCOMPARE(QUrl::fromPercentEncoding(path->mid(5)), file);
    QVERIFY(QDir(cwd_).isEmpty());
    for (const char* made : {"/.local", "/.local/share"}) {
      struct stat st;
      QCOMPARE(stat(QFile::encodeName(home_ + QLatin1String(made)).constData(), &st), 0);
      QCOMPARE(st.st_mode & 0777, 0700u);
    }
  }

  void aRelativeDataFolderMovesNothing() {
    qputenv("XDG_DATA_HOME", "relative/share");
    const QString file = home_ + "/docs/a.txt";
    writeFile(file, "tea");
    QCOMPARE(trash({file}), QList<QUrl>());
    QCOMPARE(read(file), "tea");
    QVERIFY(QDir(cwd_).isEmpty());
  }

  // Into the Trash at the top of the item's own file system, or nowhere: never
  // copied into the home Trash and deleted.
  void trashesOnTheItemsOwnFileSystem_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable") << false;
    QTest::newRow("read-only, no Trash can be made") << true;
  }
  void trashesOnTheItemsOwnFileSystem() {
    QFETCH(bool, readOnly);
    Mount mount(dir_.path() + "/mnt");
    if (mount.error) QSKIP(qPrintable(QStringLiteral("mounting a tmpfs was refused: %1").arg(strerror(mount.error))));
    const QString file = mount.path + "/film.mkv";
    writeFile(file, "frames");
    if (readOnly) QVERIFY(mount.readOnly());
    const QList<QUrl> moved = trash({file});
    const QString ownTrash = mount.path + QStringLiteral("/.Trash-%1").arg(getuid());
    if (readOnly) {
      QCOMPARE(moved, QList<QUrl>());
      QCOMPARE(read(file), "frames");
    } else {
      QCOMPARE(moved, QList<QUrl>{QUrl::fromLocalFile(file)});
      QVERIFY(!QFileInfo::exists(file));
      QCOMPARE(read(ownTrash + "/files/film.mkv"), "frames");
      QVERIFY(QFileInfo::exists(ownTrash + "/info/film.mkv.trashinfo"));
    }
    QVERIFY(!QFileInfo::exists(homeTrash() + "/files/film.mkv"));
  }

  // Quitting mid-move: the backend waits for the move, the hand-back is dropped.
  void finishesAMoveWhenTheReceiverIsGone() {
    const QString file = home_ + "/docs/a.txt";
    writeFile(file, "tea");
    bool handedBack = false;
    {
      FreedesktopFiles files{QDBusConnection(QStringLiteral("none"))};
      QObject receiver;
      files.moveToTrash({QUrl::fromLocalFile(file)}, &receiver, [&](const QList<QUrl>&) { handedBack = true; });
    }
    QCoreApplication::sendPostedEvents();
    QVERIFY(!handedBack);
    QCOMPARE(read(homeTrash() + "/files/a.txt"), "tea");
  }
};

QTEST_GUILESS_MAIN(TestFreedesktopTrash)
#include "tst_freedesktoptrash.moc"

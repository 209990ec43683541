#include "platform/linux/FreedesktopFiles.h"
#include "platform/linux/FreedesktopTrash.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

namespace {

using Trashed = Files::Trashed;
using Resolve = FreedesktopTrash::Resolve;

const QDateTime deletedAt(QDate(2026, 3, 2), QTime(9, 30, 5));

QByteArray read(const QByteArray& path) {
  QByteArray text;
  const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fd);
  return text;
}
// By the path's own bytes: decoding would change a name that is not UTF-8.
void write(const QByteArray& path, const QByteArray& text) {
  std::filesystem::create_directories(std::string(path.left(path.lastIndexOf('/'))));
  const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  QVERIFY(fd >= 0);
  QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
  close(fd);
}
QStringList entries(const QByteArray& folder) {
  return QDir(QFile::decodeName(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The item at `path` as a scan finds it, beneath `root` (its folder by default).
Files::Item found(const QByteArray& path, QByteArray root = {}) {
  struct stat st;
  if (lstat(path.constData(), &st) != 0) qFatal("no %s", path.constData());
  return Files::Item::of(path, root.isEmpty() ? path.left(path.lastIndexOf('/')) : root, st);
}

// An info file read back as a program that puts items back would read it,
// independently of the writer: where the item was, and when it was trashed.
struct Info {
  QByteArray path;
  QDateTime deleted;
};
std::optional<Info> readInfo(const QByteArray& file) {
  const QList<QByteArray> lines = read(file).split('\n');
  if (lines.value(0) != "[Trash Info]") return std::nullopt;
  Info info;
  for (const QByteArray& line : lines) {
    if (line.startsWith("Path=")) info.path = QByteArray::fromPercentEncoding(line.mid(5));
    if (line.startsWith("DeletionDate="))
      info.deleted = QDateTime::fromString(QString::fromLatin1(line.mid(13)), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  }
  if (!info.path.startsWith('/') || !info.deleted.isValid()) return std::nullopt;
  return info;
}

// Puts every item of a Trash back where its info file says it was; returns
// the paths put back.
QList<QByteArray> restoreAll(const QByteArray& trash) {
  QList<QByteArray> restored;
  for (const QString& name : entries(trash + "/info")) {
    const QByteArray infoName = QFile::encodeName(name);
    const auto info = readInfo(trash + "/info/" + infoName);
    if (!info || info->deleted != deletedAt) qFatal("unreadable %s", infoName.constData());
    const QByteArray inFiles = trash + "/files/" + infoName.chopped(int(strlen(".trashinfo")));
    if (rename(inFiles.constData(), info->path.constData()) != 0) qFatal("cannot put %s back", infoName.constData());
    unlink((trash + "/info/" + infoName).constData());
    restored << info->path;
  }
  std::sort(restored.begin(), restored.end());
  return restored;
}

// A tmpfs of its own at `path`, unmounted when the test ends.
struct Mount {
  QByteArray path;
  int error = 0;
  Mount(const QByteArray& at, const char* size) : path(at) {
    QDir().mkpath(QFile::decodeName(path));
    if (mount("orvik-test", path.constData(), "tmpfs", 0, (QByteArray("mode=0755,size=") + size).constData()) != 0)
      error = errno;
  }
  bool readOnly() { return mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
  ~Mount() {
    if (!error) umount2(path.constData(), MNT_DETACH);
  }
};
#define REQUIRE_MOUNT(m) \
  if ((m).error) QSKIP(qPrintable(QStringLiteral("mounting a tmpfs was refused: %1").arg(strerror((m).error))))

// Fills the file system that holds `folder` to the last block.
void fill(const QByteArray& folder) {
  const int fd = open((folder + "/filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  QVERIFY(fd >= 0);
  const QByteArray block(4096, 'x');
  while (::write(fd, block.constData(), block.size()) > 0) {}
  while (::write(fd, block.constData(), 1) > 0) {}
  close(fd);
}

// With a Trash whose files/ the user may not write to, a move's outcome and
// what is left where (see main: run as nobody when the tests run as root).
QByteArray readOnlyTrashOutcome(const QByteArray& home) {
  const QByteArray file = home + "/docs/a.txt";
  write(file, "tea");
  const QByteArray trash = home + "/.local/share/Trash";
  QDir().mkpath(QFile::decodeName(trash + "/files"));
  QDir().mkpath(QFile::decodeName(trash + "/info"));
  chmod((trash + "/files").constData(), 0500);
  FreedesktopTrash bin(home + "/.local/share");
  const Trashed outcome = bin.put(found(file), deletedAt);
  return QByteArray::number(int(outcome)) + ' ' + read(file) + ' ' + entries(trash + "/info").join(',').toUtf8();
}

}  // namespace

// The real freedesktop.org Trash, in a home and a data folder of the test's own.
class TestFreedesktopTrash : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QByteArray root_;
  QByteArray home_;
  QString cwd_;
  std::optional<QList<Trashed>> outcomes_;
  QObject receiver_;

  // Moves the items through the backend and waits for the hand-back.
  QList<Trashed> trash(const QList<Files::Item>& items) {
    FreedesktopFiles files{QDBusConnection(QStringLiteral("none"))};
    outcomes_.reset();
    files.moveToTrash(items, deletedAt, &receiver_, [this](const QList<Trashed>& o) { outcomes_ = o; });
    if (!QTest::qWaitFor([this] { return outcomes_.has_value(); })) qFatal("the Trash never answered");
    return *outcomes_;
  }
  QByteArray homeTrash() const { return home_ + "/.local/share/Trash"; }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    root_ = QFile::encodeName(dir_.path());
    home_ = root_ + "/home";
    cwd_ = dir_.path() + "/cwd";
    QDir().mkpath(QFile::decodeName(home_));
    QDir().mkpath(cwd_);
    QVERIFY(QDir::setCurrent(cwd_));
    qputenv("HOME", home_);
    qputenv("XDG_DATA_HOME", home_ + "/.local/share");
  }
  // By bytes, as names that are not UTF-8 are only reached so.
  void cleanup() { std::filesystem::remove_all(std::string(root_)); }

  // Into the home Trash, each with an info file that puts it back where it was.
  void movesItemsIntoTheHomeTrash() {
    const QByteArray file = home_ + "/docs/a b#1%.txt";
    write(file, "tea");
    write(home_ + "/docs/cache/inner", "leaf");
    const QByteArray gone = home_ + "/docs/gone.txt";
    write(gone, "");
    const QList<Files::Item> items{found(file), found(home_ + "/docs/cache"), found(gone)};
    QVERIFY(QFile::remove(QFile::decodeName(gone)));
    QCOMPARE(trash(items), (QList<Trashed>{Trashed::Moved, Trashed::Moved, Trashed::Gone}));
    QVERIFY(!QFileInfo::exists(QFile::decodeName(file)));
    QCOMPARE(read(homeTrash() + "/files/a b#1%.txt"), "tea");
    QCOMPARE(read(homeTrash() + "/info/a b#1%.txt.trashinfo"),
             "[Trash Info]\nPath=" + home_.toPercentEncoding("/") + "/docs/a%20b%231%25.txt\nDeletionDate=2026-03-02T09:30:05\n");
    QCOMPARE(restoreAll(homeTrash()), (QList<QByteArray>{file, home_ + "/docs/cache"}));
    QCOMPARE(read(file), "tea");
    QCOMPARE(read(home_ + "/docs/cache/inner"), "leaf");
    QVERIFY(QDir(cwd_).isEmpty());
    for (const char* made : {"/.local", "/.local/share", "/.local/share/Trash", "/.local/share/Trash/files",
                             "/.local/share/Trash/info"}) {
      struct stat st;
      QCOMPARE(stat((home_ + made).constData(), &st), 0);
      QCOMPARE(st.st_mode & 0777, 0700u);
    }
  }

  // Two of one name: two info files, each putting its own item back.
  void keepsItemsOfOneNameApart() {
    const QByteArray one = home_ + "/one/notes.txt", two = home_ + "/two/notes.txt";
    write(one, "first");
    write(two, "second");
    QCOMPARE(trash({found(one), found(two)}), (QList<Trashed>{Trashed::Moved, Trashed::Moved}));
    QCOMPARE(entries(homeTrash() + "/info").size(), 2);
    QCOMPARE(entries(homeTrash() + "/files").size(), 2);
    QCOMPARE(restoreAll(homeTrash()), (QList<QByteArray>{one, two}));
    QCOMPARE(read(one), "first");
    QCOMPARE(read(two), "second");
  }

  // A name that is not UTF-8 is moved as itself, and one that reads the same
  // when decoded (its bytes the UTF-8 of U+FFFD) is never touched.
  void movesANameThatIsNotUtf8AsItself() {
    const QByteArray odd = home_ + "/films/movie\xff.mkv", lookAlike = home_ + "/films/movie\xef\xbf\xbd.mkv";
    write(odd, "frames");
    write(lookAlike, "a note");
    QCOMPARE(trash({found(odd)}), QList<Trashed>{Trashed::Moved});
    QCOMPARE(read(lookAlike), "a note");
    QCOMPARE(read(homeTrash() + "/files/movie\xff.mkv"), "frames");
    const QByteArray info = read(homeTrash() + "/info/movie\xff.mkv.trashinfo");
    QVERIFY2(info.contains("\nPath=" + home_.toPercentEncoding("/") + "/films/movie%FF.mkv\n"), info.constData());
    QCOMPARE(readInfo(homeTrash() + "/info/movie\xff.mkv.trashinfo")->path, odd);
  }

  // An item that is no longer what was found is not moved, and nothing of it
  // reaches the Trash.
  void refusesAnItemThatChanged_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<Trashed>("outcome");
    QTest::newRow("another file of the name") << "replaced" << Trashed::Changed;
    QTest::newRow("a folder for the file") << "folder" << Trashed::Changed;
    QTest::newRow("a link for the file") << "link" << Trashed::Changed;
    QTest::newRow("grown") << "grown" << Trashed::Changed;
    QTest::newRow("written to since") << "touched" << Trashed::Changed;
    QTest::newRow("gone") << "gone" << Trashed::Gone;
  }
  void refusesAnItemThatChanged() {
    QFETCH(QString, change);
    QFETCH(Trashed, outcome);
    const QByteArray file = home_ + "/docs/film.mkv";
    write(file, "frames");
    const Files::Item item = found(file);
    const QString path = QFile::decodeName(file);
    // Written beside it first, so the new file cannot take the old one's inode.
    if (change == "replaced") write(file + ".new", "frames");
    if (change == "replaced") QCOMPARE(rename((file + ".new").constData(), file.constData()), 0);
    if (change != "replaced" && change != "grown" && change != "touched") QVERIFY(QFile::remove(path));
    if (change == "folder") write(file + "/inside", "x");
    if (change == "link") QCOMPARE(symlink("elsewhere", file.constData()), 0);
    if (change == "grown") write(file, "frames and more");
    if (change == "touched") {
      const timespec times[2] = {{0, UTIME_OMIT}, {1000, 0}};
      QCOMPARE(utimensat(AT_FDCWD, file.constData(), times, 0), 0);
    }
    QCOMPARE(trash({item}), QList<Trashed>{outcome});
    QCOMPARE(entries(homeTrash() + "/files"), QStringList());
    QCOMPARE(entries(homeTrash() + "/info"), QStringList());
    if (change != "gone") QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
  }

  // A folder on the way swapped for a link to a folder outside, where the very
  // same file is (a hard link): found through the link, it would be moved.
  void neverReachesAnItemThroughALink_data() {
    QTest::addColumn<Resolve>("resolve");
    QTest::newRow("openat2") << Resolve::Kernel;
    QTest::newRow("component by component") << Resolve::ByComponent;
  }
  void neverReachesAnItemThroughALink() {
    QFETCH(Resolve, resolve);
    const QByteArray place = home_ + "/Downloads", file = place + "/sub/film.mkv", outside = root_ + "/outside";
    write(file, "frames");
    QDir().mkpath(QFile::decodeName(outside));
    QCOMPARE(link(file.constData(), (outside + "/film.mkv").constData()), 0);
    const Files::Item item = found(file, place);
    QCOMPARE(rename((place + "/sub").constData(), (place + "/sub-old").constData()), 0);
    QCOMPARE(symlink(outside.constData(), (place + "/sub").constData()), 0);

    QDir().mkpath(QFile::decodeName(home_ + "/.local/share"));
    FreedesktopTrash bin(home_ + "/.local/share", resolve);
    QCOMPARE(bin.put(item, deletedAt), Trashed::Changed);
    QCOMPARE(read(outside + "/film.mkv"), "frames");
    QCOMPARE(entries(homeTrash() + "/files"), QStringList());
    // The place itself reached through a link is refused too.
    const int fd = FreedesktopTrash::openBeneath(place + "/sub", {}, resolve);
    QVERIFY2(fd == -ELOOP || fd == -ENOTDIR, qPrintable(QString::number(fd)));
    // Put back, the same item moves.
    QCOMPARE(unlink((place + "/sub").constData()), 0);
    QCOMPARE(rename((place + "/sub-old").constData(), (place + "/sub").constData()), 0);
    QCOMPARE(bin.put(item, deletedAt), Trashed::Moved);
  }

  void aRelativeDataFolderMovesNothing() {
    qputenv("XDG_DATA_HOME", "relative/share");
    const QByteArray file = home_ + "/docs/a.txt";
    write(file, "tea");
    QCOMPARE(trash({found(file)}), QList<Trashed>{Trashed::Failed});
    QCOMPARE(read(file), "tea");
    QVERIFY(QDir(cwd_).isEmpty());
  }

  // A full disk: the info file cannot be written whole, so the item stays
  // where it is and nothing is left in the Trash.
  void refusesOnAFullDisk() {
    Mount disk(root_ + "/full", "512k");
    REQUIRE_MOUNT(disk);
    home_ = disk.path + "/home";
    qputenv("HOME", home_);
    qputenv("XDG_DATA_HOME", home_ + "/.local/share");
    const QByteArray file = home_ + "/docs/film.mkv";
    write(file, "frames");
    QDir().mkpath(QFile::decodeName(homeTrash() + "/files"));
    QDir().mkpath(QFile::decodeName(homeTrash() + "/info"));
    fill(disk.path);
    QCOMPARE(trash({found(file)}), QList<Trashed>{Trashed::NoSpace});
    QCOMPARE(read(file), "frames");
    QCOMPARE(entries(homeTrash() + "/files"), QStringList());
    QCOMPARE(entries(homeTrash() + "/info"), QStringList());
    QVERIFY(QFile::remove(QFile::decodeName(disk.path + "/filler")));
    QCOMPARE(trash({found(file)}), QList<Trashed>{Trashed::Moved});
  }

  // A Trash the user may not write to refuses, and says why. Root writes
  // anywhere, so then the test binary runs this as nobody.
  void refusesWhereTheTrashIsReadOnly() {
    const QByteArray home = home_ + "/nobody";
    QDir().mkpath(QFile::decodeName(home));
    QByteArray answer;
    if (geteuid() == 0) {
      QVERIFY(chmod(root_.constData(), 0755) == 0 && chmod(home_.constData(), 0755) == 0);
      QCOMPARE(chown(home.constData(), 65534, 65534), 0);
      QProcess child;
      child.start(QCoreApplication::applicationFilePath(), {"--read-only-trash", QFile::decodeName(home)});
      QVERIFY(child.waitForFinished());
      QCOMPARE(child.exitCode(), 0);
      answer = child.readAllStandardOutput();
    } else {
      answer = readOnlyTrashOutcome(home);
    }
    QCOMPARE(answer, QByteArray::number(int(Trashed::Denied)) + " tea ");
  }

  // Into the Trash at the top of the item's own file system, or nowhere: never
  // copied into the home Trash and deleted.
  void trashesOnTheItemsOwnFileSystem_data() {
    QTest::addColumn<QString>("disk");
    QTest::addColumn<Trashed>("outcome");
    QTest::addColumn<QByteArray>("trash");
    const QByteArray own = ".Trash-" + QByteArray::number(geteuid());
    QTest::newRow("writable") << "writable" << Trashed::Moved << own;
    QTest::newRow("read-only, no Trash can be made") << "read-only" << Trashed::ReadOnly << QByteArray();
    QTest::newRow("a shared, sticky .Trash") << "sticky" << Trashed::Moved
                                             << ".Trash/" + QByteArray::number(geteuid());
    QTest::newRow("a shared .Trash without the sticky bit") << "not sticky" << Trashed::Moved << own;
    QTest::newRow("a .Trash that is a link") << "link" << Trashed::Moved << own;
  }
  void trashesOnTheItemsOwnFileSystem() {
    QFETCH(QString, disk);
    QFETCH(Trashed, outcome);
    QFETCH(QByteArray, trash);
    Mount mount(root_ + "/mnt", "4m");
    REQUIRE_MOUNT(mount);
    const QByteArray file = mount.path + "/films/film.mkv";
    write(file, "frames");
    if (disk == "sticky" || disk == "not sticky") {
      QCOMPARE(mkdir((mount.path + "/.Trash").constData(), 0777), 0);
      QCOMPARE(chmod((mount.path + "/.Trash").constData(), disk == "sticky" ? 01777 : 0777), 0);
    }
    if (disk == "link") {
      QDir().mkpath(QFile::decodeName(mount.path + "/elsewhere"));
      QCOMPARE(chmod((mount.path + "/elsewhere").constData(), 01777), 0);
      QCOMPARE(symlink("elsewhere", (mount.path + "/.Trash").constData()), 0);
    }
    const Files::Item item = found(file);
    if (disk == "read-only") QVERIFY(mount.readOnly());
    QCOMPARE(this->trash({item}), QList<Trashed>{outcome});
    if (trash.isEmpty()) {
      QCOMPARE(read(file), "frames");
    } else {
      QVERIFY(!QFileInfo::exists(QFile::decodeName(file)));
      QCOMPARE(read(mount.path + '/' + trash + "/files/film.mkv"), "frames");
      QCOMPARE(readInfo(mount.path + '/' + trash + "/info/film.mkv.trashinfo")->path, file);
      struct stat st;
      QCOMPARE(lstat((mount.path + '/' + trash).constData(), &st), 0);
      QCOMPARE(st.st_mode & 07777, 0700u);
    }
    if (disk == "link") QCOMPARE(entries(mount.path + "/elsewhere"), QStringList());
    QCOMPARE(entries(homeTrash() + "/files"), QStringList());
  }

  // Quitting mid-move: the backend waits for the move, the hand-back is dropped.
  void finishesAMoveWhenTheReceiverIsGone() {
    const QByteArray file = home_ + "/docs/a.txt";
    write(file, "tea");
    bool handedBack = false;
    {
      FreedesktopFiles files{QDBusConnection(QStringLiteral("none"))};
      QObject receiver;
      files.moveToTrash({found(file)}, deletedAt, &receiver, [&](const QList<Trashed>&) { handedBack = true; });
    }
    QCoreApplication::sendPostedEvents();
    QVERIFY(!handedBack);
    QCOMPARE(read(homeTrash() + "/files/a.txt"), "tea");
  }
};

// With --read-only-trash HOME: as nobody, says what a move into HOME's
// read-only Trash did (the read-only test's child).
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--read-only-trash") {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    std::fputs(readOnlyTrashOutcome(argv[2]).constData(), stdout);
    return 0;
  }
  TestFreedesktopTrash test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_freedesktoptrash.moc"

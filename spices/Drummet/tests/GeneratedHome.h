#pragma once

#include "spices/Drummet/ScanPlaces.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <optional>

// Root reads every folder whatever its mode; without these two capabilities
// (dropped before any thread starts, so every thread lacks them) a folder of
// mode 000 is unreadable to the tests as it is to a user.
inline bool dropFileAccessOverride() {
  if (geteuid() != 0) return true;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) data[cap / 32].effective &= ~(1u << (cap % 32));
  return syscall(SYS_capset, &header, data) == 0;
}
inline const bool fileAccessOverrideDropped = dropFileAccessOverride();

// A home folder in a temporary folder, filled by the test: sparse files of any
// size, modification dates counted back from `now`, links, unreadable folders.
// Its places are the standard ones, relative to it.
class GeneratedHome {
 public:
  const QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

  GeneratedHome() { QVERIFY(dir_.isValid()); }
  ~GeneratedHome() {
    for (const QString& path : locked_) chmod(QFile::encodeName(path).constData(), 0755);
  }

  QString path(const QString& relative = {}) const { return relative.isEmpty() ? home() : home() + u'/' + relative; }
  QString home() const { return dir_.path() + QStringLiteral("/home"); }
  // A path as the tests write it: "home/…" or "outside/…".
  QString relative(const QString& absolute) const { return QDir(dir_.path()).relativeFilePath(absolute); }
  // Outside the home folder, where links may point.
  QString outside(const QString& relative) const { return dir_.path() + QStringLiteral("/outside/") + relative; }

  ScanPlaces places() const {
    ScanPlaces p;
    p.home = home();
    p.cache = path(QStringLiteral(".cache"));
    for (const char* name : {"Downloads", "Desktop", "Documents", "Videos"}) {
      p.largeFileFolders.append({path(QLatin1String(name)), QLatin1String(name)});
    }
    p.support = path(QStringLiteral(".var/app"));
    p.applicationFolders = {outside(QStringLiteral("flatpak/app")), path(QStringLiteral(".local/share/flatpak/app"))};
    return p;
  }

  QString folder(const QString& absolute) const {
    if (!QDir().mkpath(absolute)) qFatal("cannot make %s", qPrintable(absolute));
    return absolute;
  }
  // A sparse file of `bytes`, optionally last changed `ageDays` before now.
  QString file(const QString& absolute, qint64 bytes, std::optional<double> ageDays = std::nullopt) const {
    folder(QFileInfo(absolute).path());
    const int fd = open(QFile::encodeName(absolute).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ftruncate(fd, bytes) != 0) qFatal("cannot write %s", qPrintable(absolute));
    close(fd);
    if (ageDays) age(absolute, *ageDays);
    return absolute;
  }
  QString text(const QString& absolute, const QByteArray& content) const {
    folder(QFileInfo(absolute).path());
    QFile file(absolute);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
      qFatal("cannot write %s", qPrintable(absolute));
    return absolute;
  }
  // `count` files of `bytes` each, named by number.
  void files(const QString& folderPath, int count, qint64 bytes, int first = 0) const {
    const QByteArray base = QFile::encodeName(folder(folderPath)) + '/';
    for (int i = first; i < first + count; ++i) {
      const int fd = open((base + QByteArray::number(i)).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0 || ftruncate(fd, bytes) != 0) qFatal("cannot write in %s", base.constData());
      close(fd);
    }
  }
  QString link(const QString& absolute, const QString& target) const {
    folder(QFileInfo(absolute).path());
    if (symlink(QFile::encodeName(target).constData(), QFile::encodeName(absolute).constData()) != 0)
      qFatal("cannot link %s", qPrintable(absolute));
    return absolute;
  }
  // Sets the item's own modification date (a link's, not its target's).
  void age(const QString& absolute, double days) const {
    const qint64 ms = now.toMSecsSinceEpoch() - qint64(days * 24 * 60 * 60 * 1000);
    const timespec times[2] = {{ms / 1000, (ms % 1000) * 1000000}, {ms / 1000, (ms % 1000) * 1000000}};
    if (utimensat(AT_FDCWD, QFile::encodeName(absolute).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
      qFatal("cannot date %s", qPrintable(absolute));
  }
  // Makes a folder unreadable (or gives it `mode`) until the home is removed.
  void lock(const QString& absolute, mode_t mode = 0) {
    folder(absolute);
    chmod(QFile::encodeName(absolute).constData(), mode);
    locked_ << absolute;
  }
  // Whether a locked folder really cannot be read here.
  static bool locksHold() {
    QTemporaryDir probe;
    const QByteArray path = QFile::encodeName(probe.path() + QStringLiteral("/locked"));
    mkdir(path.constData(), 0);
    DIR* dir = opendir(path.constData());
    if (dir) closedir(dir);
    rmdir(path.constData());
    const bool holds = !dir;
    return fileAccessOverrideDropped && holds;
  }

 private:
  QTemporaryDir dir_;
  QStringList locked_;
};

#define REQUIRE_LOCKS() \
  if (!GeneratedHome::locksHold()) QSKIP("folders of mode 000 can be read here (root with CAP_DAC_OVERRIDE)")

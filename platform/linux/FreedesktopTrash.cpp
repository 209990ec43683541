#include "platform/linux/FreedesktopTrash.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

using Trashed = Files::Trashed;

constexpr int folderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

Trashed refusalOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return Trashed::NoSpace;
    case EROFS: return Trashed::ReadOnly;
    case EACCES:
    case EPERM: return Trashed::Denied;
    case EXDEV: return Trashed::NoTrashThere;
    case ENOENT: return Trashed::Gone;
    default: return Trashed::Failed;
  }
}

// Why the home Trash cannot be had; its folder missing is no fault of the item's.
Trashed homeRefusal(int error) {
  const Trashed why = refusalOf(error);
  return why == Trashed::Gone ? Trashed::Failed : why;
}

// On the way to an item: a link, or a file where a folder was, means it changed.
Trashed refusalOnTheWay(int error) {
  return error == ELOOP || error == ENOTDIR || error == EXDEV ? Trashed::Changed : refusalOf(error);
}

int openat2(int dir, const char* path, int flags, quint64 resolve) {
  open_how how{};
  how.flags = quint64(flags);
  how.resolve = resolve;
  const long fd = syscall(SYS_openat2, dir, path, &how, sizeof how);
  return fd < 0 ? -errno : int(fd);
}

int byComponent(const QByteArray& path) {
  int fd = open("/", folderFlags);
  if (fd < 0) return -errno;
  for (const QByteArray& part : path.split('/')) {
    if (part.isEmpty() || part == ".") continue;
    if (part == "..") {
      close(fd);
      return -EXDEV;
    }
    // O_PATH opens a link itself, which O_DIRECTORY then refuses (ENOTDIR).
    const int next = openat(fd, part.constData(), folderFlags | O_NOFOLLOW);
    const int error = errno;
    close(fd);
    if (next < 0) return -error;
    fd = next;
  }
  return fd;
}

// A private folder of the user's inside `parent`, made when missing; never a link.
int ownFolder(int parent, const char* name) {
  if (mkdirat(parent, name, 0700) != 0 && errno != EEXIST) return -errno;
  const int fd = openat(parent, name, folderFlags | O_NOFOLLOW);
  if (fd < 0) return -errno;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
    close(fd);
    return -EPERM;
  }
  return fd;
}

bool writeAll(int fd, const QByteArray& text) {
  for (qsizetype done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.constData() + done, size_t(text.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// The top of the disk `device` that holds `path`: the highest folder above it still on that disk.
QByteArray topOf(dev_t device, const QByteArray& path) {
  QByteArray top;
  for (QByteArray folder = path.left(path.lastIndexOf('/')); ; folder.truncate(folder.lastIndexOf('/'))) {
    const QByteArray at = folder.isEmpty() ? QByteArray("/") : folder;
    struct stat st;
    if (lstat(at.constData(), &st) != 0 || st.st_dev != device) break;
    top = at;
    if (folder.isEmpty()) break;
  }
  return top;
}

}  // namespace

FreedesktopTrash::FreedesktopTrash(QByteArray dataHome, Resolve resolve)
    : dataHome_(std::move(dataHome)), resolve_(resolve) {}

FreedesktopTrash::~FreedesktopTrash() {
  const auto shut = [](const std::optional<Bin>& bin) {
    if (!bin) return;
    close(bin->files);
    close(bin->info);
  };
  shut(home_);
  for (const auto& [device, bin] : tops_) shut(bin);
}

int FreedesktopTrash::openBeneath(const QByteArray& root, const QByteArray& relative, Resolve resolve) {
  if (!root.startsWith('/')) return -EINVAL;
  if (resolve == Resolve::Kernel) {
    const int top = openat2(AT_FDCWD, root.constData(), folderFlags, RESOLVE_NO_SYMLINKS);
    // Kernels before 5.6, and sandboxes that filter it, lack openat2.
    if (top == -ENOSYS || top == -EPERM) return openBeneath(root, relative, Resolve::ByComponent);
    if (top < 0 || relative.isEmpty()) return top;
    const int fd = openat2(top, relative.constData(), folderFlags, RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH);
    close(top);
    return fd;
  }
  return byComponent(relative.isEmpty() ? root : root + '/' + relative);
}

QByteArray FreedesktopTrash::infoText(const QByteArray& path, const QDateTime& deletedAt) {
  return "[Trash Info]\nPath=" + path.toPercentEncoding("/") + "\nDeletionDate=" +
         deletedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + '\n';
}

Files::Trashed FreedesktopTrash::put(const Files::Item& item, const QDateTime& deletedAt) {
  const QByteArray& root = item.root;
  if (root.isEmpty() || !item.path.startsWith(root + '/') || item.path.endsWith('/')) return Trashed::Failed;
  const QByteArray relative = item.path.mid(root.size() + 1);
  const qsizetype slash = relative.lastIndexOf('/');
  const QByteArray name = relative.mid(slash + 1);
  if (name.isEmpty() || name == "." || name == "..") return Trashed::Failed;

  const int folder = openBeneath(root, slash < 0 ? QByteArray() : relative.left(slash), resolve_);
  if (folder < 0) return refusalOnTheWay(-folder);
  struct stat st;
  Trashed outcome = Trashed::Changed;
  if (fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    outcome = refusalOf(errno);
  } else if (Files::Item::of(item.path, item.root, st) == item) {
    Bin bin;
    outcome = binFor(st.st_dev, item.path, bin);
    if (outcome == Trashed::Moved) outcome = moveInto(bin, folder, name, item.path, deletedAt);
  }
  close(folder);
  return outcome;
}

Files::Trashed FreedesktopTrash::binFor(dev_t device, const QByteArray& path, Bin& bin) {
  // Without the home Trash, nothing moves: which disk it would be on is unknown.
  const auto home = homeBin();
  if (!home) return homeRefusal_;
  if (homeDevice_ != device) return topBin(device, path, bin);
  bin = *home;
  return Trashed::Moved;
}

std::optional<FreedesktopTrash::Bin> FreedesktopTrash::homeBin() {
  if (homeTried_) return home_;
  homeTried_ = true;
  homeRefusal_ = Trashed::Failed;
  if (!dataHome_.startsWith('/')) return std::nullopt;
  // The data home itself may be a link: the user's own choice of where it lives.
  const int data = open(dataHome_.constData(), folderFlags);
  if (data < 0) {
    homeRefusal_ = homeRefusal(errno);
    return std::nullopt;
  }
  const int trash = ownFolder(data, "Trash");
  close(data);
  if (trash < 0) {
    homeRefusal_ = homeRefusal(-trash);
    return std::nullopt;
  }
  const Bin bin{ownFolder(trash, "files"), ownFolder(trash, "info")};
  close(trash);
  struct stat st;
  if (bin.files >= 0 && bin.info >= 0 && fstat(bin.files, &st) == 0) {
    homeDevice_ = st.st_dev;
    home_ = bin;
    return home_;
  }
  homeRefusal_ = homeRefusal(bin.files < 0 ? -bin.files : -bin.info);
  if (bin.files >= 0) close(bin.files);
  if (bin.info >= 0) close(bin.info);
  return std::nullopt;
}

Files::Trashed FreedesktopTrash::topBin(dev_t device, const QByteArray& path, Bin& bin) {
  if (const auto known = tops_.find(device); known != tops_.end()) {
    bin = known->second;
    return Trashed::Moved;
  }
  // Why a Trash could not be made there: a full or read-only disk says so.
  const auto none = [](int error) {
    const Trashed why = refusalOf(error);
    return why == Trashed::NoSpace || why == Trashed::ReadOnly ? why : Trashed::NoTrashThere;
  };
  const QByteArray top = topOf(device, path);
  const int topFd = top.isEmpty() ? -1 : open(top.constData(), folderFlags);
  if (topFd < 0) return Trashed::NoTrashThere;
  const QByteArray uid = QByteArray::number(geteuid());
  int trash = -1;
  // An administrator's shared $topdir/.Trash, sticky and not a link, holds one per user.
  struct stat st;
  if (fstatat(topFd, ".Trash", &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
    if (const int shared = openat(topFd, ".Trash", folderFlags | O_NOFOLLOW); shared >= 0) {
      trash = ownFolder(shared, uid.constData());
      close(shared);
    }
  }
  if (trash < 0) trash = ownFolder(topFd, (".Trash-" + uid).constData());
  close(topFd);
  if (trash < 0) return none(-trash);
  Bin opened{ownFolder(trash, "files"), ownFolder(trash, "info")};
  close(trash);
  if (opened.files < 0 || opened.info < 0) {
    const int error = opened.files < 0 ? -opened.files : -opened.info;
    if (opened.files >= 0) close(opened.files);
    if (opened.info >= 0) close(opened.info);
    return none(error);
  }
  tops_.emplace(device, opened);
  bin = opened;
  return Trashed::Moved;
}

Files::Trashed FreedesktopTrash::moveInto(const Bin& bin, int folder, const QByteArray& name, const QByteArray& path,
                                           const QDateTime& deletedAt) {
  const QByteArray text = infoText(path, deletedAt);
  static constexpr char infoSuffix[] = ".trashinfo";
  for (int n = 1; n <= 1000; ++n) {
    const QByteArray suffix = n == 1 ? QByteArray() : '.' + QByteArray::number(n);
    // Room for the suffixes within a name's 255 bytes; the info file keeps the real name.
    const QByteArray trashName = name.left(NAME_MAX - qsizetype(sizeof infoSuffix - 1) - suffix.size()) + suffix;
    const QByteArray infoName = trashName + infoSuffix;
    const int info = openat(bin.info, infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (info < 0) {
      if (errno == EEXIST) continue;
      return refusalOf(errno);
    }
    const bool written = writeAll(info, text) && fsync(info) == 0;
    const int writeError = errno;
    if (close(info) != 0 || !written) {
      const int error = written ? errno : writeError;
      unlinkat(bin.info, infoName.constData(), 0);
      return refusalOf(error);
    }
    if (renameat2(folder, name.constData(), bin.files, trashName.constData(), RENAME_NOREPLACE) == 0)
      return Trashed::Moved;
    const int error = errno;
    unlinkat(bin.info, infoName.constData(), 0);
    // A name taken in files/ with no info beside it: try the next.
    if (error != EEXIST) return refusalOf(error);
  }
  return Trashed::Failed;
}

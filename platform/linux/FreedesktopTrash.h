#pragma once

#include "platform/Files.h"

#include <QByteArray>
#include <QDateTime>

#include <sys/types.h>

#include <map>
#include <optional>

// Puts items into a freedesktop.org Trash, one at a time, blocking: the home
// Trash for items on its disk, else the Trash at the top of the item's own
// disk. Each item is reached without following any link and checked against
// what was found before it moves; its info file is written whole and synced
// before the item is renamed in, so every item in a Trash can be put back.
// Nothing is ever copied or deleted. One object serves one batch, on one
// thread: it keeps the Trash folders it opened until it goes.
class FreedesktopTrash {
 public:
  // How a folder is reached beneath its root: by the kernel (openat2), or
  // component by component where the kernel lacks it.
  enum class Resolve { Kernel, ByComponent };

  // `dataHome` is $XDG_DATA_HOME, absolute; its Trash is made when missing.
  explicit FreedesktopTrash(QByteArray dataHome, Resolve resolve = Resolve::Kernel);
  ~FreedesktopTrash();
  FreedesktopTrash(const FreedesktopTrash&) = delete;
  FreedesktopTrash& operator=(const FreedesktopTrash&) = delete;

  Files::Trashed put(const Files::Item& item, const QDateTime& deletedAt);

  // The folder `relative` beneath `root` (itself when empty), reached without
  // following any link and never above `root`: a descriptor (O_PATH), or
  // -errno (ELOOP or ENOTDIR for a link on the way).
  static int openBeneath(const QByteArray& root, const QByteArray& relative, Resolve resolve);
  // The whole text of an info file.
  static QByteArray infoText(const QByteArray& path, const QDateTime& deletedAt);

 private:
  // A Trash's two folders, open.
  struct Bin {
    int files = -1;
    int info = -1;
  };

  // The Trash that takes an item on `device`, made as needed; or why none does.
  Files::Trashed binFor(dev_t device, const QByteArray& path, Bin& bin);
  std::optional<Bin> homeBin();
  Files::Trashed topBin(dev_t device, const QByteArray& path, Bin& bin);
  // Writes the info file under a free name and renames the item in.
  Files::Trashed moveInto(const Bin& bin, int folder, const QByteArray& name, const QByteArray& path,
                          const QDateTime& deletedAt);

  QByteArray dataHome_;
  Resolve resolve_;
  bool homeTried_ = false;
  std::optional<Bin> home_;
  dev_t homeDevice_ = 0;
  Files::Trashed homeRefusal_ = Files::Trashed::Failed;  // why there is none
  std::map<dev_t, Bin> tops_;  // the disks' own Trashes, once made
};

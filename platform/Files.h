#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>

// What the program asks of the desktop about the user's files: moving them to
// the Trash and showing one in the file manager.
class Files : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // One item to move, as it was when it was found: its path as the file
  // system's own bytes (a name need not be UTF-8), the folder it was found
  // beneath, and what it was. The move checks the item against this, so a
  // swapped item, or a link swapped in on the way, is never moved.
  struct Item {
    QByteArray path;  // absolute, beneath `root`
    QByteArray root;  // a folder reached without links when the item was found
    dev_t device = 0;
    ino_t inode = 0;
    mode_t type = 0;  // the S_IFMT bits
    // Of a plain file only: it changed if these did.
    qint64 size = 0;
    qint64 modifiedNSecs = 0;

    // The item at `path` as its own status `st` (a link's, not its target's) says it is.
    static Item of(QByteArray path, QByteArray root, const struct stat& st) {
      Item item{std::move(path), std::move(root), st.st_dev, st.st_ino, mode_t(st.st_mode & S_IFMT)};
      if (S_ISREG(st.st_mode)) {
        item.size = st.st_size;
        item.modifiedNSecs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
      }
      return item;
    }
    bool operator==(const Item&) const = default;
  };

  // What became of one item.
  enum class Trashed {
    Moved,
    Changed,       // not what was found: another item, a link, another size or time
    Gone,          // no longer there
    NoSpace,       // the disk (or the user's quota) is full
    ReadOnly,      // the disk is mounted read-only
    Denied,        // the Trash or the item's folder may not be changed
    NoTrashThere,  // its disk has no Trash that may take it
    Failed,        // anything else
  };
  Q_ENUM(Trashed)
  // One outcome per item, in the order asked.
  using Moved = std::function<void(const QList<Trashed>& outcomes)>;

  // Moves the items to the Trash, off the main thread, and never deletes or
  // copies one: an item the Trash refuses stays where it is. `deletedAt` is
  // recorded as the time each was put there. `done` is then called on the
  // main thread, unless `receiver` no longer exists by then.
  virtual void moveToTrash(const QList<Item>& items, const QDateTime& deletedAt, QObject* receiver,
                           Moved done) = 0;

  // Shows the item selected in a file-manager window, or else opens the
  // folder that holds it. Returns at once; a failure is not reported.
  virtual void reveal(const QUrl& item) = 0;

  // The URL of a path given as the file system's bytes, exact for any name.
  static QUrl urlOf(const QByteArray& path) {
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"), QUrl::StrictMode);
  }

 protected:
  // From any thread: calls `done` on the main thread through this object,
  // which must outlive the call (a backend waits for its moves when destroyed),
  // unless the receiver is gone by then.
  void handBack(QPointer<QObject> receiver, Moved done, QList<Trashed> outcomes) {
    QMetaObject::invokeMethod(
        this,
        [receiver = std::move(receiver), done = std::move(done), outcomes = std::move(outcomes)] {
          if (receiver) done(outcomes);
        },
        Qt::QueuedConnection);
  }
};

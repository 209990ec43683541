#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

// What the program asks of the desktop about the user's files: moving them to
// the Trash and showing one in the file manager.
class Files : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  using Moved = std::function<void(const QList<QUrl>& moved)>;

  // Moves the items to the Trash, off the main thread, and never deletes one:
  // an item the Trash refuses stays where it is. `done` is then called on the
  // main thread with the items that were moved, in the order asked, unless
  // `receiver` no longer exists by then.
  virtual void moveToTrash(const QList<QUrl>& items, QObject* receiver, Moved done) = 0;

  // Shows the item selected in a file-manager window, or else opens the
  // folder that holds it. Returns at once; a failure is not reported.
  virtual void reveal(const QUrl& item) = 0;

 protected:
  // From any thread: calls `done` on the main thread through this object,
  // which must outlive the call (a backend waits for its moves when destroyed),
  // unless the receiver is gone by then.
  void handBack(QPointer<QObject> receiver, Moved done, QList<QUrl> moved) {
    QMetaObject::invokeMethod(
        this,
        [receiver = std::move(receiver), done = std::move(done), moved = std::move(moved)] {
          if (receiver) done(moved);
        },
        Qt::QueuedConnection);
  }
};

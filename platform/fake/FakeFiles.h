#pragma once

#include "platform/Files.h"

#include <QHash>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

// A Trash and a file manager in memory. A move finishes on a thread of its
// own, as a real one does, and can be held there until released; the test
// says which items the Trash refuses, and why. An item is moved once: asked
// again, it is gone.
class FakeFiles final : public Files {
  Q_OBJECT
 public:
  explicit FakeFiles(QObject* parent = nullptr);
  // Releases the moves held and waits for them, as a real backend waits.
  ~FakeFiles() override;

  void moveToTrash(const QList<Item>& items, const QDateTime& deletedAt, QObject* receiver, Moved done) override;
  void reveal(const QUrl& item) override { revealed_ << item; }

  // The Trash refuses the item at this path, as a real one does for `why`.
  void refuse(const QByteArray& path, Trashed why = Trashed::NoTrashThere);
  // Moves asked from now on wait on their thread until release().
  void hold();
  void release();
  // Releases and waits until every move has handed its result over (still to
  // be delivered on the main thread by the event loop).
  void finish();
  // Moves waiting while held.
  int waiting() const;

  // Every move asked, in order, and when it was asked to be recorded as made.
  const QList<QList<Item>>& requests() const { return requests_; }
  const QList<QDateTime>& deletedAt() const { return deletedAt_; }
  // The paths moved, in order.
  QList<QByteArray> trashed() const;
  const QList<QUrl>& revealed() const { return revealed_; }

 private:
  QList<Trashed> move(const QList<Item>& items);

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
  int waiting_ = 0;
  QHash<QByteArray, Trashed> refused_;
  QList<QByteArray> trashed_;
  QList<QList<Item>> requests_;
  QList<QDateTime> deletedAt_;
  QList<QUrl> revealed_;
  QThreadPool pool_;
};

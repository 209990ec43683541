#pragma once

#include "platform/Files.h"

#include <QSet>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

// A Trash and a file manager in memory. A move finishes on a thread of its
// own, as a real one does, and can be held there until released; the test
// says which items the Trash refuses. An item is moved once: asked again, it
// is no longer where it was.
class FakeFiles final : public Files {
  Q_OBJECT
 public:
  explicit FakeFiles(QObject* parent = nullptr);
  // Releases the moves held and waits for them, as a real backend waits.
  ~FakeFiles() override;

  void moveToTrash(const QList<QUrl>& items, QObject* receiver, Moved done) override;
  void reveal(const QUrl& item) override { revealed_ << item; }

  // The Trash refuses this item, as it does one on a file system without a Trash.
  void refuse(const QUrl& item);
  // Moves asked from now on wait on their thread until release().
  void hold();
  void release();
  // Releases and waits until every move has handed its result over (still to
  // be delivered on the main thread by the event loop).
  void finish();
  // Moves waiting while held.
  int waiting() const;

  // Every move asked, in order.
  const QList<QList<QUrl>>& requests() const { return requests_; }
  QList<QUrl> trashed() const;
  const QList<QUrl>& revealed() const { return revealed_; }

 private:
  QList<QUrl> move(const QList<QUrl>& items);

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
  int waiting_ = 0;
  QSet<QUrl> refused_;
  QList<QUrl> trashed_;
  QList<QList<QUrl>> requests_;
  QList<QUrl> revealed_;
  QThreadPool pool_;
};

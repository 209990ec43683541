#include "platform/fake/FakeFiles.h"

FakeFiles::FakeFiles(QObject* parent) : Files(parent) {
  pool_.setMaxThreadCount(1);
}

FakeFiles::~FakeFiles() {
  finish();
}

void FakeFiles::moveToTrash(const QList<QUrl>& items, QObject* receiver, Moved done) {
  requests_ << items;
  pool_.start([this, items, receiver = QPointer<QObject>(receiver), done = std::move(done)]() mutable {
    handBack(std::move(receiver), std::move(done), move(items));
  });
}

QList<QUrl> FakeFiles::move(const QList<QUrl>& items) {
  std::unique_lock lock(mutex_);
  ++waiting_;
  released_.wait(lock, [this] { return !held_; });
  --waiting_;
  QList<QUrl> moved;
  for (const QUrl& item : items) {
    if (!item.isLocalFile() || refused_.contains(item) || trashed_.contains(item)) continue;
    trashed_ << item;
    moved << item;
  }
  return moved;
}

void FakeFiles::refuse(const QUrl& item) {
  const std::lock_guard lock(mutex_);
  refused_ << item;
}

void FakeFiles::hold() {
  const std::lock_guard lock(mutex_);
  held_ = true;
}

void FakeFiles::release() {
  {
    const std::lock_guard lock(mutex_);
    held_ = false;
  }
  released_.notify_all();
}

void FakeFiles::finish() {
  release();
  pool_.waitForDone();
}

int FakeFiles::waiting() const {
  const std::lock_guard lock(mutex_);
  return waiting_;
}

QList<QUrl> FakeFiles::trashed() const {
  const std::lock_guard lock(mutex_);
  return trashed_;
}

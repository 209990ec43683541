#include "platform/fake/FakeFiles.h"

FakeFiles::FakeFiles(QObject* parent) : Files(parent) {
  pool_.setMaxThreadCount(1);
}

FakeFiles::~FakeFiles() {
  finish();
}

void FakeFiles::moveToTrash(const QList<Item>& items, const QDateTime& deletedAt, QObject* receiver, Moved done) {
  requests_ << items;
  deletedAt_ << deletedAt;
  pool_.start([this, items, receiver = QPointer<QObject>(receiver), done = std::move(done)]() mutable {
    handBack(std::move(receiver), std::move(done), move(items));
  });
}

QList<Files::Trashed> FakeFiles::move(const QList<Item>& items) {
  std::unique_lock lock(mutex_);
  ++waiting_;
  released_.wait(lock, [this] { return !held_; });
  --waiting_;
  QList<Trashed> outcomes;
  for (const Item& item : items) {
    if (!item.path.startsWith('/')) {
      outcomes << Trashed::Failed;
    } else if (trashed_.contains(item.path)) {
      outcomes << Trashed::Gone;
    } else if (const auto refused = refused_.constFind(item.path); refused != refused_.cend()) {
      outcomes << *refused;
    } else {
      trashed_ << item.path;
      outcomes << Trashed::Moved;
    }
  }
  return outcomes;
}

void FakeFiles::refuse(const QByteArray& path, Trashed why) {
  const std::lock_guard lock(mutex_);
  refused_.insert(path, why);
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

QList<QByteArray> FakeFiles::trashed() const {
  const std::lock_guard lock(mutex_);
  return trashed_;
}

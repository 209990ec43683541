#pragma once

#include <QMutex>
#include <QObject>

#include <functional>
#include <memory>

// The way back from a worker thread to an object on the main thread, holding
// that object weakly: the owner makes one, workers keep a copy of the pointer,
// and once close() has run (the owner's destructor calls it) nothing more
// reaches the object. Work already posted is dropped with the object's events.
class Handback {
 public:
  explicit Handback(QObject* receiver) : receiver_(receiver) {}

  static std::shared_ptr<Handback> to(QObject* receiver) { return std::make_shared<Handback>(receiver); }

  // Runs `work` on the receiver's thread, unless the receiver has gone.
  void post(std::function<void()> work) {
    QMutexLocker lock(&mutex_);
    if (receiver_) QMetaObject::invokeMethod(receiver_, std::move(work), Qt::QueuedConnection);
  }
  void close() {
    QMutexLocker lock(&mutex_);
    receiver_ = nullptr;
  }

 private:
  QMutex mutex_;
  QObject* receiver_;
};

#pragma once

#include <QMutex>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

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

// A module's own threads, owned by the object whose work they run. Every job
// is handed a stop token that fires when the owner goes or when the program
// quits (the context's `quit`), so nothing waits at exit on work that can
// stop; the destructor drops jobs not yet begun and waits for those running.
class Workers {
 public:
  // `niceness` is added to the process's nice value on each of the threads:
  // work the user did not ask to wait for stays behind what they are doing.
  explicit Workers(int threads, std::stop_token quit = {}, int niceness = 0);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  void run(std::function<void(std::stop_token)> job);
  std::stop_token stopToken() const { return stop_.get_token(); }
  bool stopRequested() const { return stop_.stop_requested(); }
  // Stops what runs and drops what waits, then waits up to `ms` (all, if -1).
  bool stopAndWait(int ms = -1);

 private:
  std::stop_source stop_;
  std::optional<std::stop_callback<std::function<void()>>> onQuit_;
  QThreadPool pool_;
  int nice_;  // the nice value its threads run at
};

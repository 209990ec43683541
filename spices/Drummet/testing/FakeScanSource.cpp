#include "spices/Drummet/testing/FakeScanSource.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>

void FakeScanSource::script(QList<Finding> findings) {
  const std::lock_guard lock(mutex_);
  script_ << std::move(findings);
}

void FakeScanSource::finish(int run) {
  {
    const std::lock_guard lock(mutex_);
    finished_ << run;
  }
  changed_.notify_all();
}

bool FakeScanSource::waitForStarted(int count) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return int(runs_.size()) >= count; });
}

int FakeScanSource::started() const {
  const std::lock_guard lock(mutex_);
  return int(runs_.size());
}

bool FakeScanSource::stopped(int run) const {
  const std::lock_guard lock(mutex_);
  return runs_.at(run).stopped;
}

QDateTime FakeScanSource::askedAt(int run) const {
  const std::lock_guard lock(mutex_);
  return runs_.at(run).now;
}

int FakeScanSource::niceness(int run) const {
  const std::lock_guard lock(mutex_);
  return runs_.at(run).niceness;
}

QList<Finding> FakeScanSource::run(const QDateTime& now, const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  const int n = int(runs_.size());
  runs_.push_back({now, getpriority(PRIO_PROCESS, gettid()), false});
  changed_.notify_all();
  if (!changed_.wait(lock, stop, [&] { return finished_.contains(n); })) {
    runs_[n].stopped = true;
    return {};
  }
  return script_.value(n);
}

#pragma once

#include "spices/Drummet/ScanSource.h"

#include <QSet>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// A scan that waits on its own thread until the test lets it finish, as a
// real one takes its time, and then returns what was scripted for it. Runs
// are numbered from 0 in the order they start; a stop request ends a waiting
// run with nothing, as it ends a real one.
class FakeScanSource final : public ScanSource {
 public:
  // What the next run in the script returns (a run past the script: nothing).
  void script(QList<Finding> findings);
  // Lets run `run` finish, now or as soon as it starts.
  void finish(int run);
  // Waits up to 5 s for `count` runs to have started.
  bool waitForStarted(int count) const;

  int started() const;
  // Of a started run: whether a stop request ended it, when its scan was
  // asked for, and its thread's nice value.
  bool stopped(int run) const;
  QDateTime askedAt(int run) const;
  int niceness(int run) const;

  QList<Finding> run(const QDateTime& now, const std::stop_token& stop) override;

 private:
  struct Run {
    QDateTime now;
    int niceness = 0;
    bool stopped = false;
  };

  mutable std::mutex mutex_;
  mutable std::condition_variable_any changed_;
  QList<QList<Finding>> script_;
  QSet<int> finished_;
  std::vector<Run> runs_;
};

// Hands a spice, which owns its source, a fake that the test keeps: the test
// still reads the fake after the spice has gone.
class SharedScanSource final : public ScanSource {
 public:
  explicit SharedScanSource(std::shared_ptr<ScanSource> source) : source_(std::move(source)) {}
  QList<Finding> run(const QDateTime& now, const std::stop_token& stop) override { return source_->run(now, stop); }

 private:
  std::shared_ptr<ScanSource> source_;
};

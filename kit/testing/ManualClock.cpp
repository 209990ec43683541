#include "kit/testing/ManualClock.h"

struct ManualClock::Entry {
  Duration due;
  Duration interval;
  bool repeat;
  std::function<void()> action;
};

class ManualTimerHandle final : public TimerHandle {
 public:
  ManualTimerHandle(std::weak_ptr<std::map<quint64, std::shared_ptr<ManualClock::Entry>>> entries, quint64 id)
      : entries_(std::move(entries)), id_(id) {}
  ~ManualTimerHandle() override { cancel(); }
  void cancel() override {
    if (auto map = entries_.lock()) map->erase(id_);
  }
  bool isActive() const override {
    auto map = entries_.lock();
    return map && map->count(id_);
  }

 private:
  std::weak_ptr<std::map<quint64, std::shared_ptr<ManualClock::Entry>>> entries_;
  quint64 id_;
};

ManualClock::ManualClock(QDateTime wallStart)
    : wallOrigin_(std::move(wallStart)), entries_(std::make_shared<std::map<quint64, std::shared_ptr<Entry>>>()) {}

ManualClock::~ManualClock() { entries_->clear(); }

QDateTime ManualClock::wallNow() const {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now_ - wallOriginAt_).count();
  return wallOrigin_.addMSecs(ms);
}

void ManualClock::setWallTime(const QDateTime& wall) {
  wallOrigin_ = wall;
  wallOriginAt_ = now_;
}

Timer ManualClock::repeating(Duration interval, std::function<void()> tick) {
  const quint64 id = nextId_++;
  const Duration step = std::max(interval, Duration(1));
  (*entries_)[id] = std::make_shared<Entry>(Entry{now_ + step, step, true, std::move(tick)});
  return std::make_unique<ManualTimerHandle>(entries_, id);
}

Timer ManualClock::after(Duration delay, std::function<void()> fire) {
  const quint64 id = nextId_++;
  (*entries_)[id] = std::make_shared<Entry>(Entry{now_ + std::max(delay, Duration(0)), {}, false, std::move(fire)});
  return std::make_unique<ManualTimerHandle>(entries_, id);
}

Timer ManualClock::atNextTick(Duration interval, std::function<void()> fire) {
  const Duration step = std::max(interval, Duration(1));
  return after(Duration((now_.count() / step.count() + 1) * step.count()) - now_, std::move(fire));
}

void ManualClock::advance(Duration by) {
  const Duration end = now_ + by;
  for (;;) {
    // The earliest due entry; ties go to the one scheduled first.
    auto next = entries_->end();
    for (auto it = entries_->begin(); it != entries_->end(); ++it) {
      if (it->second->due <= end && (next == entries_->end() || it->second->due < next->second->due)) next = it;
    }
    if (next == entries_->end()) break;
    const auto id = next->first;
    auto entry = next->second;  // keeps the action alive while it runs
    now_ = std::max(now_, entry->due);
    if (entry->repeat) {
      entry->due += entry->interval;
    } else {
      entries_->erase(id);
    }
    entry->action();
  }
  now_ = end;
}

int ManualClock::pending() const { return static_cast<int>(entries_->size()); }

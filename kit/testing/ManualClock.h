#pragma once

#include "kit/Clock.h"

#include <QObject>

#include <map>
#include <memory>

// A clock that moves only when told to. advance() fires every timer that falls
// due, in time order, each at its own due time, so a test sees exactly the
// sequence production would.
class ManualClock final : public QObject, public Clock {
  Q_OBJECT
 public:
  explicit ManualClock(QDateTime wallStart = QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
  ~ManualClock() override;

  Duration monotonicNow() const override { return now_; }
  QDateTime wallNow() const override;
  Timer repeating(Duration interval, std::function<void()> tick) override;
  Timer after(Duration delay, std::function<void()> fire) override;
  // On whole multiples of `interval` since the clock's start.
  Timer atNextTick(Duration interval, std::function<void()> fire) override;

  void advance(Duration by);
  Q_INVOKABLE void advanceMs(double ms) { advance(seconds(ms / 1000.0)); }
  // Moves the wall clock alone, as a user setting the time would.
  void setWallTime(const QDateTime& wall);
  // Number of timers and delays still scheduled.
  Q_INVOKABLE int pending() const;

 private:
  struct Entry;
  friend class ManualTimerHandle;
  Duration now_{0};
  QDateTime wallOrigin_;
  Duration wallOriginAt_{0};
  std::shared_ptr<std::map<quint64, std::shared_ptr<Entry>>> entries_;
  quint64 nextId_ = 0;
};

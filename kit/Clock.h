#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// The one seam for time: every timer, delay and clock reading of the program
// goes through a Clock, so tests drive time by hand and never sleep.
using Duration = std::chrono::nanoseconds;

inline constexpr Duration seconds(double s) {
  return Duration(static_cast<Duration::rep>(s * 1e9));
}

// A scheduled timer or delay. Destroying the handle cancels it, so an owner that
// holds its handles can never be called back after it is gone.
class TimerHandle {
 public:
  virtual ~TimerHandle() = default;
  virtual void cancel() = 0;
  virtual bool isActive() const = 0;
};
using Timer = std::unique_ptr<TimerHandle>;

class Clock {
 public:
  virtual ~Clock() = default;

  // Monotonic time since an arbitrary origin; never goes back.
  virtual Duration monotonicNow() const = 0;
  // The wall clock, which the user may set back or forward.
  virtual QDateTime wallNow() const = 0;

  // Calls `tick` every `interval` until the handle is cancelled or destroyed.
  virtual Timer repeating(Duration interval, std::function<void()> tick) = 0;
  // Calls `fire` once after `delay` unless cancelled first.
  virtual Timer after(Duration delay, std::function<void()> fire) = 0;
  // Calls `fire` once, at the next instant a timer repeating every `interval`
  // ticks: work put off to then wakes the program no more than that timer.
  virtual Timer atNextTick(Duration interval, std::function<void()> fire) = 0;
};

// Production clock: timerfds on CLOCK_BOOTTIME, watched by the event loop of the
// thread that creates them (the main thread), so timers count through suspend.
class SystemClock final : public Clock {
 public:
  Duration monotonicNow() const override;
  QDateTime wallNow() const override;
  // Repeating ticks fall on whole multiples of their interval since boot, so
  // timers whose intervals divide one another tick together.
  Timer repeating(Duration interval, std::function<void()> tick) override;
  Timer after(Duration delay, std::function<void()> fire) override;
  Timer atNextTick(Duration interval, std::function<void()> fire) override;

  // The first tick after `now` of a timer repeating every `interval`.
  static Duration firstTick(Duration now, Duration interval);
};

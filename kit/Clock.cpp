#include "kit/Clock.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <limits>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

namespace {

class QtTimerHandle final : public TimerHandle {
 public:
  QtTimerHandle(Duration interval, bool repeat, std::function<void()> action) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(!repeat);
    // QTimer counts in int milliseconds: a longer wait would wrap to a short or
    // negative one, so it waits as long as QTimer can (about 24.8 days).
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(interval).count();
    timer_.setInterval(int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
    QObject::connect(&timer_, &QTimer::timeout, [action = std::move(action)] { action(); });
    timer_.start();
  }
  void cancel() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

timespec timespecOf(Duration::rep ns) {
  return {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

// A timer on CLOCK_BOOTTIME, which keeps counting while the machine sleeps,
// so a delay set before a suspend ends on time rather than late by the time
// asleep. A repeating one ticks on whole multiples of its interval since
// boot: timers whose intervals are multiples of one another (the clipboard's
// 0.5 s, the gauge's 1 s, the load timer's 15 s) then expire at the same
// instants and wake the program once, where timers each counted from their
// own start drift apart and wake it once each.
class BootTimeTimer final : public TimerHandle {
 public:
  static std::unique_ptr<BootTimeTimer> once(int fd, Duration delay, std::function<void()> fire) {
    // A zero it_value disarms a timerfd: the shortest wait stands in for none.
    itimerspec when{};
    when.it_value = timespecOf(std::max<Duration::rep>(delay.count(), 1));
    return std::unique_ptr<BootTimeTimer>(new BootTimeTimer(fd, 0, when, false, std::move(fire)));
  }
  static std::unique_ptr<BootTimeTimer> at(int fd, Duration when, std::function<void()> fire) {
    itimerspec at{};
    at.it_value = timespecOf(when.count());
    return std::unique_ptr<BootTimeTimer>(new BootTimeTimer(fd, TFD_TIMER_ABSTIME, at, false, std::move(fire)));
  }
  static std::unique_ptr<BootTimeTimer> every(int fd, Duration interval, std::function<void()> tick) {
    itimerspec when{};
    when.it_value = timespecOf(SystemClock::firstTick(SystemClock().monotonicNow(), interval).count());
    when.it_interval = timespecOf(std::max<Duration::rep>(interval.count(), 1));
    return std::unique_ptr<BootTimeTimer>(new BootTimeTimer(fd, TFD_TIMER_ABSTIME, when, true, std::move(tick)));
  }
  ~BootTimeTimer() override { ::close(fd_); }
  void cancel() override {
    active_ = false;
    notifier_.setEnabled(false);
    const itimerspec off{};
    timerfd_settime(fd_, 0, &off, nullptr);
  }
  bool isActive() const override { return active_; }

 private:
  BootTimeTimer(int fd, int flags, const itimerspec& when, bool repeats, std::function<void()> fire)
      : fd_(fd), notifier_(fd, QSocketNotifier::Read), fire_(std::move(fire)) {
    active_ = timerfd_settime(fd_, flags, &when, nullptr) == 0;
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this, repeats] {
      // Ticks missed while the program was busy or the machine slept run once.
      quint64 expirations = 0;
      if (::read(fd_, &expirations, sizeof expirations) != sizeof expirations || !active_) return;
      if (!repeats) {
        active_ = false;
        notifier_.setEnabled(false);
      }
      fire_();  // may destroy this handle: nothing after it
    });
  }

  int fd_;
  QSocketNotifier notifier_;
  std::function<void()> fire_;
  bool active_ = false;
};

}  // namespace

Duration SystemClock::monotonicNow() const {
  // Boot time: monotonic, and counting through suspend like the delays below.
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

QDateTime SystemClock::wallNow() const { return QDateTime::currentDateTime(); }

Duration SystemClock::firstTick(Duration now, Duration interval) {
  const auto step = std::max<Duration::rep>(interval.count(), 1);
  return Duration((now.count() / step + 1) * step);
}

Timer SystemClock::repeating(Duration interval, std::function<void()> tick) {
  const int fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd < 0) return std::make_unique<QtTimerHandle>(interval, true, std::move(tick));
  return BootTimeTimer::every(fd, interval, std::move(tick));
}

Timer SystemClock::atNextTick(Duration interval, std::function<void()> fire) {
  const Duration when = firstTick(monotonicNow(), interval);
  const int fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd < 0) return std::make_unique<QtTimerHandle>(when - monotonicNow(), false, std::move(fire));
  return BootTimeTimer::at(fd, when, std::move(fire));
}

Timer SystemClock::after(Duration delay, std::function<void()> fire) {
  const int fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd < 0) return std::make_unique<QtTimerHandle>(delay, false, std::move(fire));
  return BootTimeTimer::once(fd, delay, std::move(fire));
}

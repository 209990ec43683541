#include "kit/Clock.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>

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

}  // namespace

Duration SystemClock::monotonicNow() const {
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

QDateTime SystemClock::wallNow() const { return QDateTime::currentDateTime(); }

Timer SystemClock::repeating(Duration interval, std::function<void()> tick) {
  return std::make_unique<QtTimerHandle>(interval, true, std::move(tick));
}

Timer SystemClock::after(Duration delay, std::function<void()> fire) {
  return std::make_unique<QtTimerHandle>(delay, false, std::move(fire));
}

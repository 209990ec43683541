#include "kit/Clock.h"

#include <QPointer>
#include <QTimer>

namespace {

class QtTimerHandle final : public TimerHandle {
 public:
  QtTimerHandle(Duration interval, bool repeat, std::function<void()> action) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(!repeat);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(interval);
    timer_.setInterval(std::max<qint64>(0, ms.count()));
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

#include "kit/ClockTimer.h"

ClockTimer::ClockTimer(QObject* parent) : ContextObject(parent) {}

void ClockTimer::begin(const Context& context) {
  clock_ = context.clock;
  if (running_) schedule();
}

ClockTimer::~ClockTimer() = default;

void ClockTimer::setInterval(int ms) {
  if (interval_ == ms) return;
  interval_ = ms;
  emit intervalChanged();
  if (running_) schedule();
}

void ClockTimer::setRepeat(bool r) {
  if (repeat_ == r) return;
  repeat_ = r;
  emit repeatChanged();
  if (running_) schedule();
}

void ClockTimer::setRunning(bool r) {
  if (running_ == r) return;
  running_ = r;
  if (running_) {
    schedule();
  } else {
    timer_.reset();
  }
  emit runningChanged();
}

void ClockTimer::restart() {
  if (!running_) {
    setRunning(true);
    return;
  }
  schedule();
}

void ClockTimer::schedule() {
  timer_.reset();
  if (!clock_) return;
  const Duration d = std::chrono::milliseconds(std::max(0, interval_));
  if (repeat_) {
    timer_ = clock_->repeating(d, [this] { fire(); });
  } else {
    timer_ = clock_->after(d, [this] { fire(); });
  }
}

void ClockTimer::fire() {
  if (!repeat_) {
    timer_.reset();
    running_ = false;
    emit runningChanged();
  }
  emit triggered();
}

#include "kit/Steam.h"

#include "kit/Defaults.h"
#include "kit/Observable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The cool-down delay as a clock duration. A delay that is not a finite,
// non-negative number cools at the next moment; one too long for the clock
// waits as long as the clock can.
Duration coolDownDelay(double s) {
  if (!std::isfinite(s) || s < 0) return Duration(0);
  constexpr double longest = static_cast<double>(Duration::max().count()) / 1e9 / 2;
  return seconds(std::min(s, longest));
}

}  // namespace

Steam::Steam(const Context& context, QObject* parent)
    : QObject(parent),
      clock_(context.clock),
      alwaysOn_(context.defaults && context.defaults->boolean(alwaysOnKey).value_or(false)) {
  Q_ASSERT(clock_);
}

Steam::~Steam() = default;

double Steam::clampedLoad(double load) {
  // std::clamp would pass NaN through.
  if (std::isnan(load)) return highestLevel;
  return std::clamp(load, lowestLevel, highestLevel);
}

void Steam::onFrame(FrameCallback callback) {
  onTick_ = std::move(callback);
  if (onTick_) onTick_(level_, phase_);
}

void Steam::rise(double load, double seconds) {
  setLevel(clampedLoad(load));
  start();
  settle_.reset();
  if (!alwaysOn_) settle_ = clock_->after(coolDownDelay(seconds), [this] { cool(); });
}

void Steam::hold(double load) {
  settle_.reset();
  setLevel(clampedLoad(load));
  start();
}

void Steam::cool() {
  if (alwaysOn_) return;
  settle_.reset();
  timer_.reset();
  setLevel(0);
  if (onTick_) onTick_(level_, phase_);
}

void Steam::start() {
  if (timer_) return;
  // Each tick is the nominal frame, whatever time really passed.
  timer_ = clock_->repeating(seconds(frameInterval), [this] { step(frameInterval); });
}

void Steam::step(double dt) {
  phase_ += phaseSpeed * dt;
  if (phase_ > 2 * std::numbers::pi) phase_ -= 2 * std::numbers::pi;
  emit phaseChanged();
  if (onTick_) onTick_(level_, phase_);
}

void Steam::setLevel(double level) {
  if (assign(level_, level)) emit levelChanged();
}

#include "spices/Hesk/testing/FakeBatterySource.h"

#include <cmath>

namespace {

qint64 whole(double value, double unitsPerOne) { return std::llround(value * unitsPerOne); }

}  // namespace

std::optional<QVariantMap> FakeBatterySource::smartBattery(std::stop_token stop) {
  ++entryReads;
  if (!waitIfHeld(stop)) return std::nullopt;
  std::lock_guard lock(mutex_);
  return entry_;
}

QVariantList FakeBatterySource::powerSources(std::stop_token stop) {
  ++sourceReads;
  std::lock_guard lock(mutex_);
  return stop.stop_requested() ? QVariantList() : sources_;
}

bool FakeBatterySource::waitIfHeld(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  ++held_;
  const bool released = released_.wait(lock, stop, [this] { return !holding_; });
  --held_;
  return released;
}

void FakeBatterySource::hold() {
  std::lock_guard lock(mutex_);
  holding_ = true;
}

void FakeBatterySource::release() {
  {
    std::lock_guard lock(mutex_);
    holding_ = false;
  }
  released_.notify_all();
}

void FakeBatterySource::script(const std::optional<Charge>& reading) {
  std::lock_guard lock(mutex_);
  if (!reading) {
    entry_.reset();
    sources_.clear();
    return;
  }
  const Charge& c = *reading;
  QVariantMap e{{"CycleCount", c.cycleCount},
                {"DesignCapacity", c.designCapacity},
                {"FullChargeCapacity", c.maxCapacity},
                {"Voltage", whole(c.voltage, 1000)},
                {"Amperage", whole(c.amperage, 1000)}};
  if (c.temperature > 0) e.insert("Temperature", whole(c.temperature, 100));
  if (c.adapterWatts) e.insert("AdapterDetails", QVariantMap{{"Watts", *c.adapterWatts}});

  // In millionths of full, so shares like 0.149 come back exactly.
  constexpr qint64 millionths = 1000000;
  QVariantMap s{{"Type", "InternalBattery"},
                {"Current Capacity", whole(c.percent, millionths)},
                {"Max Capacity", millionths},
                {"Is Charging", c.isCharging},
                {"Power Source State", c.isPluggedIn ? "AC Power" : "Battery Power"}};
  if (c.minutesRemaining) s.insert(c.isCharging ? "Time to Full Charge" : "Time to Empty", *c.minutesRemaining);
  if (c.condition == QLatin1String("Service Recommended")) {
    e.insert("PermanentFailureStatus", 1);
  } else if (c.condition != QLatin1String("Normal")) {
    s.insert("BatteryHealthCondition", c.condition);
  }
  entry_ = e;
  sources_ = {s};
}

#pragma once

#include "platform/linux/BusConnection.h"

#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <stop_token>

// The power-source list as the desktop itself shows it: UPower's display
// device, over the system bus. It smooths the estimate that sysfs gives raw.
// Asked on the battery watch's worker, never on the main thread.
class UPowerBattery final {
 public:
  // A call that has no answer by then counts as no answer: a hung service
  // must not hold up a reading, nor the exit waiting for one.
  static constexpr int timeoutMs = 100;

  // The bus is dialled again after a loss: UPower comes back with a restarted bus.
  explicit UPowerBattery(BusConnection bus) : bus_(std::move(bus)) {}

  // One description when the display device is a battery, an empty list when
  // it is not; nothing when UPower does not run or does not answer in time.
  std::optional<QVariantList> powerSources(std::stop_token stop = {});

  // What the display device's properties and the daemon's OnBattery describe:
  // one description for a battery that is present, an empty list otherwise.
  static QVariantList describe(const QVariantMap& device, bool onBattery);

 private:
  BusConnection bus_;
};

#pragma once

#include "spices/Hesk/BatterySource.h"
#include "spices/Hesk/SysfsBattery.h"
#include "spices/Hesk/UPowerBattery.h"

// The battery on Linux: its own figures from sysfs; the power-source list from
// UPower while it runs and answers, else from sysfs.
class LinuxBatterySource final : public BatterySource {
 public:
  // `bus` is the system bus; tests give a private one.
  LinuxBatterySource(QString sysfsRoot, BusConnection bus) : sysfs_(std::move(sysfsRoot)), upower_(std::move(bus)) {}

  std::optional<QVariantMap> smartBattery() override { return sysfs_.smartBattery(); }
  QVariantList powerSources() override {
    if (auto list = upower_.powerSources()) return *std::move(list);
    return sysfs_.powerSources();
  }

 private:
  SysfsBattery sysfs_;
  UPowerBattery upower_;
};

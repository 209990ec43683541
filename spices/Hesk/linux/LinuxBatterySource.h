#pragma once

#include "spices/Hesk/BatterySource.h"
#include "spices/Hesk/linux/SysfsBattery.h"
#include "spices/Hesk/linux/UPowerBattery.h"

// The battery on Linux: its own figures from sysfs; the power-source list from
// UPower while it runs and answers, else from sysfs. Making one opens nothing:
// the bus is dialled at the first reading.
class LinuxBatterySource final : public BatterySource {
 public:
  LinuxBatterySource() : LinuxBatterySource(SysfsBattery::systemRoot(), BusConnection::system()) {}
  // `bus` is the system bus; tests give a private one.
  LinuxBatterySource(QString sysfsRoot, BusConnection bus) : sysfs_(std::move(sysfsRoot)), upower_(std::move(bus)) {}

  std::optional<QVariantMap> smartBattery(std::stop_token stop = {}) override { return sysfs_.smartBattery(stop); }
  QVariantList powerSources(std::stop_token stop = {}) override {
    if (auto list = upower_.powerSources(stop)) return *std::move(list);
    return sysfs_.powerSources(stop);
  }

 private:
  SysfsBattery sysfs_;
  UPowerBattery upower_;
};

#pragma once

#include "spices/Hesk/BatterySource.h"

#include <QString>

// The battery and the mains supplies as the kernel lists them: one folder per
// supply under /sys/class/power_supply, one small file per attribute. The
// battery is the first supply of type Battery that belongs to the machine
// itself (a wireless mouse or a game pad reports the scope Device) and is
// present. Every reading lists the folder anew, so nothing is held between
// readings.
class SysfsBattery final : public BatterySource {
 public:
  static QString systemRoot() { return QStringLiteral("/sys/class/power_supply"); }
  explicit SysfsBattery(QString root = systemRoot()) : root_(std::move(root)) {}

  // Capacities in mAh, voltage in mV, current in mA (negative while
  // discharging), temperature in hundredths of a degree, the failure flag.
  std::optional<QVariantMap> smartBattery() override;
  // The battery's charge, state and estimate, and whether a mains or USB
  // supply is online.
  QVariantList powerSources() override;

 private:
  QString root_;
};

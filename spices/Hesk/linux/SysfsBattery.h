#pragma once

#include "spices/Hesk/BatterySource.h"

#include <QString>

// The battery and the mains supplies as the kernel lists them: one folder per
// supply under /sys/class/power_supply, one small file per attribute. The
// battery is the first supply of type Battery that belongs to the machine
// itself (a wireless mouse or a game pad reports the scope Device) and is
// present. Every reading lists the folder anew, so nothing is held between
// readings.
//
// Some drivers take tens of milliseconds over an attribute, so a reading runs
// off the main thread and gives up between attributes once `stop` fires. An
// attribute is read only when it is a regular file: a FIFO or a device in its
// place, which would block the reader for good, counts as no attribute.
class SysfsBattery final : public BatterySource {
 public:
  static QString systemRoot() { return QStringLiteral("/sys/class/power_supply"); }
  explicit SysfsBattery(QString root = systemRoot()) : root_(std::move(root)) {}

  // Capacities in mAh, voltage in mV, current in mA (negative while
  // discharging), temperature in hundredths of a degree, the failure flag.
  std::optional<QVariantMap> smartBattery(std::stop_token stop = {}) override;
  // The battery's charge, state and estimate, and whether a mains or USB
  // supply is online.
  QVariantList powerSources(std::stop_token stop = {}) override;

 private:
  QString root_;
};

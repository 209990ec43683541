#pragma once

#include "spices/Hesk/Charge.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A /sys/class/power_supply stand-in in a temporary folder: a folder per
// supply, a file per attribute ending in a newline, as the kernel writes them.
class SysfsFixture {
 public:
  using Attributes = QMap<QString, QString>;

  QString root() const { return dir_.path(); }
  void addSupply(const QString& name, const Attributes& attributes);
  // Keys are "supply/attribute"; a null text removes the file, a new supply
  // gets its folder.
  void apply(const Attributes& changes);
  // The attribute at "supply/attribute" made a FIFO that nobody writes: a
  // reader that opens it as a file waits for good.
  void makeFifo(const QString& key);

  // An ACPI laptop on battery: BAT0 counts energy (µWh, µW): 50 Wh designed,
  // 45.6 Wh full, 80 %, 11.4 V minimum, discharging at 11.4 W from 12 V; the
  // mains supply AC is offline.
  void addLaptop();
  // BAT1 counts charge (µAh, µA): 5000 mAh designed, 3950 full, half charged,
  // charging at 1.5 A at 7.6 V, with health and temperature; ADP1 is online.
  void addCharger();
  // What the reader makes of each from sysfs alone.
  static Charge laptopReading();
  static Charge chargerReading();

 private:
  void write(const QString& supply, const QString& attribute, const QString& text);

  QTemporaryDir dir_;
};

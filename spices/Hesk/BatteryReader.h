#pragma once

#include "spices/Hesk/BatterySource.h"
#include "spices/Hesk/Charge.h"

#include <optional>
#include <stop_token>

// Turns the two dictionaries of a BatterySource into one Charge. It keeps no
// state between readings; the source is borrowed and must outlive the reader.
class BatteryReader final {
 public:
  // What a battery can report; a figure beyond these is no reading. A
  // temperature is read above 0 only, so -40 °C needs no bound of its own.
  static constexpr qint64 maxCentidegrees = 100 * 100;
  static constexpr qint64 maxMillivolts = 100 * 1000;
  static constexpr qint64 maxMilliamps = 100 * 1000;  // either way
  static constexpr qint64 maxMilliampHours = 10'000'000;
  static constexpr qint64 maxCycles = 100'000;

  explicit BatteryReader(BatterySource& source) : source_(&source) {}

  // What the power-source list says lies over what the battery entry said;
  // none when neither could be read. `stop` is handed to the source.
  std::optional<Charge> read(std::stop_token stop = {}) const;

 private:
  bool readSmartBattery(Charge& into, std::stop_token stop) const;
  bool readPowerSources(Charge& into, std::stop_token stop) const;

  BatterySource* source_;
};

#pragma once

#include "spices/Hesk/BatterySource.h"
#include "spices/Hesk/Charge.h"

#include <optional>

// Turns the two dictionaries of a BatterySource into one Charge. It keeps no
// state between readings; the source is borrowed and must outlive the reader.
class BatteryReader final {
 public:
  explicit BatteryReader(BatterySource& source) : source_(&source) {}

  // What the power-source list says lies over what the battery entry said;
  // none when neither could be read.
  std::optional<Charge> read() const;

 private:
  bool readSmartBattery(Charge& into) const;
  bool readPowerSources(Charge& into) const;

  BatterySource* source_;
};

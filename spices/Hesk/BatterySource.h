#pragma once

#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Where the battery reader gets its two property dictionaries: texts as keys;
// integers, Booleans, texts or nested dictionaries as values.
class BatterySource {
 public:
  virtual ~BatterySource() = default;

  // The battery's own entry: capacities, cycle count, voltage, current,
  // temperature, failure; none when the machine has no battery.
  virtual std::optional<QVariantMap> smartBattery() = 0;
  // The power-source descriptions in order; an element that is not a
  // dictionary stands for a description that could not be had. Empty when
  // there is no list.
  virtual QVariantList powerSources() = 0;
};

#pragma once

#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <stop_token>

// Where the battery reader gets its two property dictionaries: texts as keys;
// integers, Booleans, texts or nested dictionaries as values. The spice asks
// on a worker thread, one reading at a time; `stop` fires when the reading is
// no longer wanted (the spice goes, the program quits), and a source that can
// take long gives up then with what it has.
class BatterySource {
 public:
  virtual ~BatterySource() = default;

  // The battery's own entry: capacities, cycle count, voltage, current,
  // temperature, failure; none when the machine has no battery.
  virtual std::optional<QVariantMap> smartBattery(std::stop_token stop) = 0;
  // The power-source descriptions in order; an element that is not a
  // dictionary stands for a description that could not be had. Empty when
  // there is no list.
  virtual QVariantList powerSources(std::stop_token stop) = 0;
};

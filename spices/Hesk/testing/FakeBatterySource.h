#pragma once

#include "spices/Hesk/BatterySource.h"
#include "spices/Hesk/Charge.h"

// Hands the reader the dictionaries a test sets, and counts how often it was asked.
class FakeBatterySource final : public BatterySource {
 public:
  FakeBatterySource() = default;
  FakeBatterySource(std::optional<QVariantMap> entry, QVariantList sources)
      : entry(std::move(entry)), sources(std::move(sources)) {}

  std::optional<QVariantMap> smartBattery() override {
    ++entryReads;
    return entry;
  }
  QVariantList powerSources() override {
    ++sourceReads;
    return sources;
  }

  // Sets the dictionaries from which the reader makes `reading` again (volts
  // and amperes to the milli, degrees to the hundredth); none: no battery.
  void script(const std::optional<Charge>& reading);

  std::optional<QVariantMap> entry;
  QVariantList sources;
  int entryReads = 0;
  int sourceReads = 0;
};

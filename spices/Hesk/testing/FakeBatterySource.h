#pragma once

#include "spices/Hesk/BatterySource.h"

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

  std::optional<QVariantMap> entry;
  QVariantList sources;
  int entryReads = 0;
  int sourceReads = 0;
};

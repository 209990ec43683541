#pragma once

#include "spices/Hesk/BatterySource.h"
#include "spices/Hesk/Charge.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

// Hands the reader the dictionaries a test sets, and counts how often it was
// asked. The spice asks on its worker, so what is handed over is guarded; a
// test can hold readings at their start, as a slow battery would.
class FakeBatterySource final : public BatterySource {
 public:
  FakeBatterySource() = default;
  FakeBatterySource(std::optional<QVariantMap> entry, QVariantList sources)
      : entry_(std::move(entry)), sources_(std::move(sources)) {}

  std::optional<QVariantMap> smartBattery(std::stop_token stop = {}) override;
  QVariantList powerSources(std::stop_token stop = {}) override;

  // Sets the dictionaries from which the reader makes `reading` again (volts
  // and amperes to the milli, degrees to the hundredth); none: no battery.
  void script(const std::optional<Charge>& reading);

  // From now on each reading waits at its start until release() or its stop;
  // one that stopped reads nothing.
  void hold();
  void release();
  // Readings waiting at their start now.
  int held() const { return held_; }

  std::atomic<int> entryReads = 0;
  std::atomic<int> sourceReads = 0;

 private:
  // False when the reading was stopped while held.
  bool waitIfHeld(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any released_;
  bool holding_ = false;
  std::atomic<int> held_ = 0;
  std::optional<QVariantMap> entry_;  // guarded by mutex_, like sources_
  QVariantList sources_;
};

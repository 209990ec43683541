#pragma once

#include "kit/Context.h"
#include "kit/testing/FakeEnvironment.h"
#include "kit/testing/ManualClock.h"
#include "spices/Hesk/HeskSpice.h"
#include "spices/Hesk/testing/FakeBatterySource.h"

// A battery spice on a scripted source and the manual clock.
struct HeskFixture {
  ManualClock clock;
  FakeEnvironment environment;
  Context context{&clock, nullptr, &environment, {}};
  FakeBatterySource* source;
  HeskSpice spice;

  HeskFixture() : HeskFixture(std::make_unique<FakeBatterySource>()) {}

  // The reading the next sample takes; none: no battery.
  void script(const std::optional<Charge>& reading) { source->script(reading); }
  // A reading told apart by its charge.
  static Charge at(double percent) {
    Charge c;
    c.percent = percent;
    c.cycleCount = 412;
    c.designCapacity = 5000;
    c.maxCapacity = 4600;
    c.voltage = 12.3;
    c.amperage = -1.5;
    return c;
  }
  void tick() { clock.advance(seconds(30)); }
  int reads() const { return source->sourceReads; }

 private:
  explicit HeskFixture(std::unique_ptr<FakeBatterySource> fake) : source(fake.get()), spice(context, std::move(fake)) {
    source->script(at(0.5));
  }
};

#pragma once

#include "kit/Context.h"
#include "kit/testing/FakeEnvironment.h"
#include "kit/testing/ManualClock.h"
#include "spices/Hesk/HeskSpice.h"
#include "spices/Hesk/testing/FakeBatterySource.h"

#include <QTest>

#include <stop_token>

// A battery spice on a scripted source and the manual clock. Readings run on
// the spice's worker: the helpers that take one wait until it has come back.
struct HeskFixture {
  ManualClock clock;
  FakeEnvironment environment;
  std::stop_source quitting;
  Context context{&clock, nullptr, &environment, {}, quitting.get_token()};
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
  // Until the reading that is out has come back.
  bool settle() {
    return QTest::qWaitFor([this] { return !spice.isSampling(); }, 10000);
  }
  void steep() {
    spice.steep();
    settle();
  }
  void tick() {
    clock.advance(seconds(30));
    settle();
  }
  // Until a reading is held at its start (after FakeBatterySource::hold).
  bool heldReading() {
    return QTest::qWaitFor([this] { return source->held() == 1; }, 10000);
  }
  int reads() const { return source->sourceReads; }

 private:
  explicit HeskFixture(std::unique_ptr<FakeBatterySource> fake) : source(fake.get()), spice(context, std::move(fake)) {
    source->script(at(0.5));
  }
};

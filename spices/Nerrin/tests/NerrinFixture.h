#pragma once

#include "kit/Context.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/MemoryDefaults.h"
#include "platform/fake/FakeWorkspace.h"
#include "spices/Nerrin/NerrinSpice.h"
#include "spices/Nerrin/testing/RecordingAlert.h"

#include <QTemporaryDir>

#include <memory>

// A focus spice on the fake workspace, the manual clock and settings in memory
// that stand for a file in a folder of the test's own. The spice is made on
// first use, so a test can store a list before it loads.
struct NerrinFixture {
  ManualClock clock;
  MemoryDefaults defaults;
  FakeWorkspace workspace;
  QTemporaryDir folder;
  Context context{&clock, &defaults, nullptr, {}};
  RecordingAlert* alert = nullptr;
  std::unique_ptr<NerrinSpice> made;

  NerrinFixture() {
    context.desktop.workspace = &workspace;
    defaults.setPath(folder.filePath("defaults.json"));
  }

  // Off, as the stall leaves a spice that is not switched on.
  NerrinSpice& spice() {
    if (!made) {
      auto recording = std::make_unique<RecordingAlert>();
      alert = recording.get();
      made = std::make_unique<NerrinSpice>(context, std::move(recording));
    }
    return *made;
  }
  // Switched on, as the stall does it.
  NerrinSpice& steeping() {
    NerrinSpice& s = spice();
    if (!s.isEnabled()) {
      s.setIsEnabled(true);
      s.steep();
    }
    return s;
  }

  static RunningApp app(const QString& id, const QString& name, qint64 pid, bool active = false) {
    RunningApp a{id, name, pid};
    a.regular = true;
    a.active = active;
    return a;
  }
  void tick() { clock.advance(seconds(1)); }
  QByteArray stored() const { return defaults.data(QLatin1String(NerrinSpice::key)).value_or(QByteArray()); }
};

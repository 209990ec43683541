#pragma once

#include "kit/Context.h"
#include "kit/testing/ManualClock.h"
#include "platform/fake/FakeMonitors.h"
#include "platform/fake/FakeWindowControl.h"
#include "platform/fake/FakeWindowTrust.h"
#include "platform/fake/FakeWorkspace.h"
#include "spices/Ostrel/OstrelSpice.h"

// A window placer on the fake window layer and the manual clock: one display
// of 1440 × 900 with a 25-pixel panel along its top, and window control allowed.
struct OstrelFixture {
  ManualClock clock;
  FakeWindowTrust trust{WindowTrust::Denial::None};
  FakeWorkspace workspace;
  FakeWindowControl windows;
  FakeMonitors monitors;
  Context context{&clock, nullptr, nullptr, Desktop{nullptr, &trust, nullptr, &workspace, nullptr, &windows, &monitors}};
  OstrelSpice spice{context};

  static constexpr qint64 ourPid = 1000;

  OstrelFixture() { monitors.setMonitors({display("Main", QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), true)}); }

  static Monitor display(const QString& name, const QRect& frame, const QRect& visible, bool main = false,
                         qreal scale = 1) {
    Monitor m;
    m.name = name;
    m.frame = frame;
    m.visibleFrame = visible;
    m.scale = scale;
    m.isMain = main;
    return m;
  }
  static RunningApp program(const QString& name, qint64 pid, const QString& id = {}) {
    RunningApp app{id.isEmpty() ? name.toLower() : id, name, pid};
    app.isThisProgram = pid == ourPid;
    app.regular = app.active = true;
    return app;
  }
  // `app` in front with its focused window; a frame of nothing cannot be read.
  WindowControl::WindowId front(const RunningApp& app, std::optional<QRect> frame,
                                std::optional<QString> title = QStringLiteral("Untitled")) {
    workspace.setFrontmost(app);
    const auto id = windows.addWindow({app, std::move(title), frame, {}, false});
    windows.setFocused(id);
    return id;
  }
  QRect frameOf(WindowControl::WindowId id) const { return windows.window(id)->frame.value_or(QRect()); }
  // The next look: the poll's tick, and the half second after it when what it
  // asked is shown (the poll's timer and that answer are all the spice holds).
  void tick() {
    clock.advance(OstrelSpice::lookInterval);
    if (clock.pending() > 1) clock.advance(OstrelSpice::answerGrid);
  }
};

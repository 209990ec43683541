#pragma once

#include "kit/testing/ManualClock.h"
#include "kit/Context.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"
#include "spices/Brumel/BrumelSpice.h"

#include <QUrl>

// A steeping clipboard spice on a fake clipboard, a fake workspace and the manual clock.
struct BrumelFixture {
  ManualClock clock;
  FakePasteboard board;
  FakeWorkspace workspace;
  Context context{&clock, nullptr, nullptr, Desktop{nullptr, nullptr, &board, &workspace}};
  BrumelSpice spice{context};

  explicit BrumelFixture(bool steeping = true) {
    if (steeping) spice.steep();
  }
  void tick() { clock.advance(seconds(0.5)); }
  // Another program copies; the next poll sees it.
  void copy(const QString& text) {
    board.copyText(text);
    tick();
  }
  void copy(QMimeData* data) {
    board.copy(data);
    tick();
  }
  QStringList previews(const QList<Wound>& list) const {
    QStringList out;
    for (const Wound& w : list) out << w.preview;
    return out;
  }
  QStringList visiblePreviews() const { return previews(spice.visible()); }
  // The held entry with this preview.
  Wound held(const QString& preview) const {
    for (const Wound& w : spice.items()) {
      if (w.preview == preview) return w;
    }
    return {};
  }
};

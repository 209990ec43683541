#pragma once

#include "kit/Context.h"
#include "kit/testing/ManualClock.h"
#include "platform/fake/FakePasteboard.h"
#include "spices/Lumbra/LumbraSpice.h"
#include "spices/Lumbra/testing/FakeCaptureTool.h"
#include "spices/Lumbra/testing/FakeRecogniser.h"
#include "spices/Lumbra/testing/FakeSavePanel.h"

#include <QColor>

#include <memory>

// A screenshot spice on a fake tool, recogniser, save panel and clipboard,
// with the manual clock; it has not steeped.
struct LumbraFixture {
  ManualClock clock;
  FakePasteboard board;
  Context context{&clock, nullptr, nullptr, Desktop{nullptr, nullptr, &board, nullptr, nullptr}};
  FakeCaptureTool* tool = new FakeCaptureTool;
  FakeRecogniser* recogniser = new FakeRecogniser;
  FakeSavePanel* panel = new FakeSavePanel;
  LumbraSpice spice{context, std::unique_ptr<CaptureTool>(tool), std::unique_ptr<Recogniser>(recogniser),
                    std::unique_ptr<SavePanel>(panel)};

  // A small picture of one colour, `index` telling shots apart.
  static QImage picture(int index = 0) {
    QImage image(16 + index, 9, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 37) % 360, 200, 200));
    return image;
  }
  // A whole-screen run that ends with `picture(index)`; returns the new shot's id.
  QUuid take(int index = 0) {
    spice.captureScreen();
    tool->finish(int(tool->pending().size()) - 1, picture(index));
    return spice.captures().constFirst().id;
  }
  std::optional<Capture> shot(const QUuid& id) const {
    for (const Capture& c : spice.captures()) {
      if (c.id == id) return c;
    }
    return std::nullopt;
  }
  QList<QUuid> ids() const {
    QList<QUuid> out;
    for (const Capture& c : spice.captures()) out << c.id;
    return out;
  }
};

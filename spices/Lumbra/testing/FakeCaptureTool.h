#pragma once

#include "spices/Lumbra/CaptureTool.h"

#include <QList>

#include <optional>

// A screenshot tool in memory. Each run waits until the test ends it, in any
// order, the ways a real run ends: a picture, nothing, or (decided when the
// run starts, reported a moment later) a program that would not start.
class FakeCaptureTool final : public CaptureTool {
  Q_OBJECT
 public:
  using CaptureTool::CaptureTool;

  void capture(Mode mode) override;

  // The modes of the runs under way, oldest first.
  const QList<Mode>& pending() const { return pending_; }
  // Ends run `index` of pending() with `image`; a null image stands for a
  // file that is not a picture, and gives nothing.
  void finish(int index, const QImage& image);
  // Ends run `index` with a file that could not be read, for `reason`.
  void spoil(int index, const QString& reason);
  // Ends run `index` with nothing, as when the user presses Escape.
  void cancel(int index);
  // From now on, runs fail to start with these words; nullopt lets them start again.
  void setLaunchFailure(std::optional<std::pair<QString, QString>> toolAndReason);

 private:
  bool end(int index);
  QList<Mode> pending_;
  std::optional<std::pair<QString, QString>> failure_;
};

#include "spices/Lumbra/testing/FakeCaptureTool.h"

void FakeCaptureTool::capture(Mode mode) {
  if (!failure_) {
    pending_.append(mode);
    return;
  }
  QMetaObject::invokeMethod(
      this,
      [this, failure = *failure_] {
        emit failedToStart(failure.first, failure.second);
        emit ended();
      },
      Qt::QueuedConnection);
}

void FakeCaptureTool::finish(int index, const QImage& image) {
  if (!end(index)) return;
  if (!image.isNull()) emit captured(image);
  emit ended();
}

void FakeCaptureTool::spoil(int index, const QString& reason) {
  if (!end(index)) return;
  emit failedToRead(reason);
  emit ended();
}

void FakeCaptureTool::cancel(int index) {
  if (end(index)) emit ended();
}

void FakeCaptureTool::setLaunchFailure(std::optional<std::pair<QString, QString>> toolAndReason) {
  failure_ = std::move(toolAndReason);
}

bool FakeCaptureTool::end(int index) {
  if (index < 0 || index >= pending_.size()) return false;
  pending_.removeAt(index);
  return true;
}

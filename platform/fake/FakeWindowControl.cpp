#include "platform/fake/FakeWindowControl.h"

std::optional<WindowControl::WindowId> FakeWindowControl::focusedWindow(const RunningApp& app) {
  ++reads_;
  if (!focused_ || !windows_.contains(*focused_)) return std::nullopt;
  return windows_[*focused_].app.isSame(app) ? focused_ : std::nullopt;
}

std::optional<QString> FakeWindowControl::title(WindowId window) {
  ++reads_;
  const auto it = windows_.constFind(window);
  return it == windows_.cend() ? std::nullopt : it->title;
}

std::optional<QRect> FakeWindowControl::frame(WindowId window) {
  ++reads_;
  const auto it = windows_.constFind(window);
  return it == windows_.cend() ? std::nullopt : it->frame;
}

bool FakeWindowControl::setFrame(WindowId window, const QRect& frame) {
  requests_.append({window, frame});
  const auto it = windows_.find(window);
  if (it == windows_.end() || !it->frame) return false;
  it->maximized = false;
  it->frame = QRect(frame.topLeft(), frame.size().expandedTo(it->minimumSize));
  // As a window manager answers: later, from the event loop.
  QMetaObject::invokeMethod(this, [this, window] { emit frameSettled(window); }, Qt::QueuedConnection);
  return true;
}

WindowControl::WindowId FakeWindowControl::addWindow(Window window) {
  const WindowId id = next_++;
  windows_.insert(id, std::move(window));
  return id;
}

void FakeWindowControl::removeWindow(WindowId window) { windows_.remove(window); }

const FakeWindowControl::Window* FakeWindowControl::window(WindowId id) const {
  const auto it = windows_.constFind(id);
  return it == windows_.cend() ? nullptr : &*it;
}

#pragma once

#include <QObject>
#include <QString>

// Whether this program may move, resize and activate other programs' windows,
// which the window placer needs. On Linux nobody grants this to a program: the
// session and its window manager either allow it or not, so there is no prompt
// to raise; the views tell the user where to act instead (PlatformWords).
class WindowTrust : public QObject {
  Q_OBJECT
 public:
  // Why window control is not available; None when it is.
  enum class Denial { None, NoDisplay, Wayland, NoWindowManager, Unsupported };
  Q_ENUM(Denial)

  using QObject::QObject;

  // Asks the desktop afresh; cheap enough to poll every second.
  virtual Denial denial() = 0;
  bool isTrusted() { return denial() == Denial::None; }
};

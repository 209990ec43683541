#pragma once

#include "kit/PlatformWords.h"

#include <QObject>
#include <QString>

// Whether this program may move, resize and activate other programs' windows,
// which the window placer needs. On Linux nobody grants this to a program: the
// session and its window manager either allow it or not, so there is no prompt
// to raise; the "open settings" action tells the user where to act instead.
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

  // The "open settings" action: what the user can do about `denial`.
  static QString howToGrant(Denial denial) {
    switch (denial) {
      case Denial::None: return PlatformWords::tr(PlatformWords::windowControlGranted);
      case Denial::NoDisplay: return PlatformWords::tr(PlatformWords::windowControlNoDisplay);
      case Denial::Wayland: return PlatformWords::tr(PlatformWords::windowControlWayland);
      case Denial::NoWindowManager: return PlatformWords::tr(PlatformWords::windowControlNoWindowManager);
      case Denial::Unsupported: return PlatformWords::tr(PlatformWords::windowControlUnsupported);
    }
    return {};
  }
};

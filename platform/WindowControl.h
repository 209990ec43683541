#pragma once

#include "platform/Workspace.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

// Reading and setting the frame of another program's window, for the window
// placer. Frames are outer frames, as the user sees them (the window manager's
// border included, an invisible client-side shadow left out), in device pixels
// in the global coordinates the monitors use (Monitors.h): origin at the top-left
// corner of the main monitor, y growing downwards.
//
// Failures are silent: a window that is gone or cannot be read answers nothing
// or false. Whether the desktop lets us do this at all is WindowTrust's answer.
class WindowControl : public QObject {
  Q_OBJECT
 public:
  // A window of the desktop; only meaningful to the backend that gave it.
  using WindowId = quint64;

  using QObject::QObject;

  // The window of `app` that has the keyboard focus; nothing when the focus is
  // not in one of its windows (or on the desktop or a panel).
  virtual std::optional<WindowId> focusedWindow(const RunningApp& app) = 0;
  // Its title; nothing when it has none.
  virtual std::optional<QString> title(WindowId window) = 0;
  virtual std::optional<QRect> frame(WindowId window) = 0;
  // Asks for the window to take `frame`, first taking it out of the maximised
  // and full-screen states, in which a window manager ignores such a request.
  // Answers at once: true when the request was sent. The window manager may
  // still refuse or adjust it (a fixed or minimum size, size steps), and takes
  // its time: frameSettled() tells when the window has.
  virtual bool setFrame(WindowId window, const QRect& frame) = 0;

 signals:
  // A frame asked for has been taken, as far as the window will take it, or
  // the window manager did not answer within a short bounded wait; frame()
  // reads what the window has now. Emitted from the event loop, never inside
  // setFrame().
  void frameSettled(WindowId window);
};

#pragma once

#include "platform/Monitors.h"
#include "platform/WindowControl.h"
#include "platform/WindowTrust.h"
#include "platform/Workspace.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

// One look at the desktop for the window placer, which takes it every few
// seconds while it steeps: whether window control is allowed, the displays,
// and the focused window of the program in front. A backend may read it all
// at once (X11WindowLook waits on the X server once); SeparateWindowLook asks
// the services one after the other.
//
// A look may also be taken in two halves: ask() sends the questions and
// answered() reads the answers, which by then are in, so the program waits
// for nothing (X11WindowLook). A backend that has nothing to send looks
// at answered().
class WindowLook : public QObject {
  Q_OBJECT
 public:
  struct Front {
    RunningApp app;  // as Workspace::frontmostApplication() tells it
    WindowControl::WindowId window = 0;
    std::optional<QString> title;
    std::optional<QRect> frame;
    bool operator==(const Front&) const = default;
  };
  struct Seen {
    WindowTrust::Denial denial = WindowTrust::Denial::NoDisplay;
    QList<Monitor> displays;
    // Read only when window control is allowed; nothing when the program in
    // front is this one, or the focus is in none of its windows.
    std::optional<Front> front;
    bool operator==(const Seen&) const = default;
  };

  using QObject::QObject;

  virtual Seen look() = 0;

  // The look in two halves. Each ask() is answered once, or forgotten.
  virtual void ask() {}
  virtual Seen answered() { return look(); }
  // Lets what was asked go unanswered.
  virtual void forget() {}
};

// The look from the services, each asked in turn (each may be null).
class SeparateWindowLook final : public WindowLook {
  Q_OBJECT
 public:
  SeparateWindowLook(WindowTrust* trust, Monitors* monitors, Workspace* workspace, WindowControl* control,
                     QObject* parent = nullptr)
      : WindowLook(parent), trust_(trust), monitors_(monitors), workspace_(workspace), control_(control) {}

  Seen look() override {
    Seen seen;
    seen.denial = trust_ ? trust_->denial() : WindowTrust::Denial::NoDisplay;
    if (monitors_) seen.displays = monitors_->monitors();
    if (seen.denial != WindowTrust::Denial::None || !workspace_ || !control_) return seen;
    const std::optional<RunningApp> app = workspace_->frontmostApplication();
    if (!app || app->isThisProgram) return seen;
    const auto window = control_->focusedWindow(*app);
    if (!window) return seen;
    seen.front = Front{*app, *window, control_->title(*window), control_->frame(*window)};
    return seen;
  }

 private:
  WindowTrust* trust_;
  Monitors* monitors_;
  Workspace* workspace_;
  WindowControl* control_;
};

#pragma once

#include "app/ShellActions.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>

class StatusItem;
class Stall;
class Updates;

// One of the shell's three windows: the popover, the dashboard, the onboarding.
class ShellWindow : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // Shows the window, raises it and gives it the keyboard.
  virtual void present() = 0;
  virtual void close() = 0;
  virtual bool isShown() const = 0;

 signals:
  // The window went off screen, whoever closed it.
  void closed();
};

// The popover opens next to the tray icon, or at the pointer when the tray
// host does not say where its icon is.
class Popover : public ShellWindow {
  Q_OBJECT
 public:
  using ShellWindow::ShellWindow;
  static constexpr QSize size{328, 420};
  // `anchor` is the tray icon's place on screen, empty when unknown.
  virtual void presentAt(const QRect& anchor) = 0;
  void present() override { presentAt({}); }
};

// Makes the windows, so the controller never depends on how they are drawn.
// The windows hold the stall by reference: the caller keeps it alive longer.
class ShellWindows {
 public:
  virtual ~ShellWindows() = default;
  virtual std::unique_ptr<Popover> makePopover(Stall& stall, Updates& updates, std::function<void()> openDashboard) = 0;
  virtual std::unique_ptr<ShellWindow> makeDashboard(Stall& stall) = 0;
  // `trayIcon` (the shell's status item, null when there is none) tells the
  // onboarding's hint where to point; the window does not keep it alive.
  virtual std::unique_ptr<ShellWindow> makeOnboarding(Stall& stall, StatusItem* trayIcon,
                                                      std::function<void()> finish) = 0;
};

// Where the popover's top-left corner goes: centred under the anchor (above it
// when the tray is at the bottom of the screen), or under the pointer when there
// is no anchor; always kept inside `available`.
QPoint popoverPosition(const QRect& anchor, const QSize& size, const QRect& available, const QPoint& pointer);

// Which way the onboarding's hint points from the middle of the screen to the
// tray icon at `icon` on a screen at `screen`; unknown when either is empty.
OnboardingActions::TrayDirection trayDirection(const QRect& icon, const QRect& screen);

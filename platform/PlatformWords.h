#pragma once

#include "platform/WindowTrust.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Every fixed text that says where something lives on this desktop, or what
// the desktop allows, in one place, for C++ and QML (the `PlatformWords`
// singleton of Orvik.Platform): such words differ between desktops, and they
// must be true here.
class PlatformWords : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString windowControlTitle READ windowControlTitle CONSTANT)
  Q_PROPERTY(QString windowControlWhy READ windowControlWhy CONSTANT)
  Q_PROPERTY(QString windowControlAction READ windowControlAction CONSTANT)
  Q_PROPERTY(QString oneTrayIcon READ oneTrayIcon CONSTANT)
  Q_PROPERTY(QString trayHint READ trayHint CONSTANT)
  Q_PROPERTY(QString hiderRole READ hiderRole CONSTANT)
  Q_PROPERTY(QString hiderSummary READ hiderSummary CONSTANT)
  Q_PROPERTY(QString dividerToolTip READ dividerToolTip CONSTANT)
  Q_PROPERTY(QString revealOnHover READ revealOnHover CONSTANT)
  Q_PROPERTY(QString hiderHelp READ hiderHelp CONSTANT)
  Q_PROPERTY(QString noBattery READ noBattery CONSTANT)
  Q_PROPERTY(QString cycleRating READ cycleRating CONSTANT)

 public:
  using QObject::QObject;

  // Onboarding, the window-control card.
  static QString windowControlTitle() { return tr("Window control"); }
  static QString windowControlWhy() {
    return tr("On Linux, one program moves another program's windows by asking the window manager. That takes "
              "an X11 session and a window manager that accepts such requests; a Wayland session does not allow "
              "it at all.");
  }
  static QString windowControlAction() { return tr("Show me how"); }

  // Where the user can act when window control is not available, by reason.
  static constexpr const char* windowControlNoDisplay = QT_TR_NOOP(
      "Orvik cannot reach an X server. Log in to an X11 session (on the login screen, "
      "pick a session that is not Wayland) and start Orvik again.");
  static constexpr const char* windowControlWayland = QT_TR_NOOP(
      "This is a Wayland session, and Wayland lets no program move another program's windows. "
      "Log out and pick an X11 session on the login screen (often called \"on Xorg\").");
  static constexpr const char* windowControlNoWindowManager = QT_TR_NOOP(
      "No window manager that follows the EWMH standard is running. Start one, such as "
      "Openbox, Xfwm, KWin or Mutter; Orvik notices within a second.");
  static constexpr const char* windowControlUnsupported = QT_TR_NOOP(
      "Your window manager does not let other programs move or activate windows "
      "(_NET_MOVERESIZE_WINDOW and _NET_ACTIVE_WINDOW). Switch to one that does, such as "
      "Openbox, Xfwm, KWin or Mutter; Orvik notices within a second.");
  static constexpr const char* windowControlGranted =
      QT_TR_NOOP("Your window manager lets Orvik move and activate windows.");
  // What the user can do about a denial.
  static QString windowControlHowTo(WindowTrust::Denial denial) {
    switch (denial) {
      case WindowTrust::Denial::None: return tr(windowControlGranted);
      case WindowTrust::Denial::NoDisplay: return tr(windowControlNoDisplay);
      case WindowTrust::Denial::Wayland: return tr(windowControlWayland);
      case WindowTrust::Denial::NoWindowManager: return tr(windowControlNoWindowManager);
      case WindowTrust::Denial::Unsupported: return tr(windowControlUnsupported);
    }
    return {};
  }
  Q_INVOKABLE static QString windowControlHowTo(int denial) {
    return windowControlHowTo(static_cast<WindowTrust::Denial>(denial));
  }

  // Onboarding, how it works and the spice list.
  static QString oneTrayIcon() { return tr("One tray icon, one window, one thing to keep updated."); }
  static QString trayHint() { return tr("Orvik lives in your system tray \u2014 look for the glass of chai there."); }

  // The tray hider.
  static QString hiderRole() { return tr("Tray"); }
  static QString hiderSummary() { return tr("Hides the tray icons you do not need to see."); }
  static QString dividerToolTip() { return tr("Vantor \u2014 click to show hidden tray icons"); }
  static QString revealOnHover() { return tr("Reveal when the pointer reaches the panel"); }
  static QString hiderHelp() {
    return tr("Your panel's tray places and orders its icons itself. Icons placed left of Vantor's divider "
              "are hidden. Icons right of it always stay visible.");
  }

  // The battery watch.
  static QString noBattery() { return tr("This computer has no battery."); }
  // What the battery's cycle count is measured against; Linux does not tell
  // a battery's own rating.
  static QString cycleRating() { return tr("Most are rated 300 to 1000"); }

  // The screenshot tool: what begins the message of a screenshot program
  // that would not start, named by the program that was tried (maim or scrot);
  // the reason follows it.
  static QString couldNotStart(const QString& program) { return tr("Could not start %1. ").arg(program); }
};

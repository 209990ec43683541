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
  Q_PROPERTY(QString noTray READ noTray CONSTANT)
  Q_PROPERTY(QString hiderRole READ hiderRole CONSTANT)
  Q_PROPERTY(QString hiderSummary READ hiderSummary CONSTANT)
  Q_PROPERTY(QString dividerToolTip READ dividerToolTip CONSTANT)
  Q_PROPERTY(QString revealOnHover READ revealOnHover CONSTANT)
  Q_PROPERTY(QString revealOnHoverUnseen READ revealOnHoverUnseen CONSTANT)
  Q_PROPERTY(QString hiderHelp READ hiderHelp CONSTANT)
  Q_PROPERTY(QString placerNeeds READ placerNeeds CONSTANT)
  Q_PROPERTY(QString placerUnavailable READ placerUnavailable CONSTANT)
  Q_PROPERTY(QString noBattery READ noBattery CONSTANT)
  Q_PROPERTY(QString cycleRating READ cycleRating CONSTANT)
  Q_PROPERTY(QString websiteBlocking READ websiteBlocking CONSTANT)
  Q_PROPERTY(QString soundSummary READ soundSummary CONSTANT)
  Q_PROPERTY(QString perAppVolume READ perAppVolume CONSTANT)
  Q_PROPERTY(QString scanHome READ scanHome CONSTANT)
  Q_PROPERTY(QString showInFolder READ showInFolder CONSTANT)
  Q_PROPERTY(QString cleanUpExplained READ cleanUpExplained CONSTANT)
  Q_PROPERTY(QString shelfRole READ shelfRole CONSTANT)
  Q_PROPERTY(QString shelfSummary READ shelfSummary CONSTANT)
  Q_PROPERTY(QString shelfHowTo READ shelfHowTo CONSTANT)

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
  // Said in the dashboard and the onboarding while no tray shows Orvik's icons.
  static QString noTray() {
    return tr("No tray found: a panel's system tray, or AppIndicator support on GNOME, gives Orvik its icon.");
  }

  // The tray hider.
  static QString hiderRole() { return tr("Tray"); }
  static QString hiderSummary() { return tr("Hides the tray icons you do not need to see."); }
  // Linux trays keep every icon in view: the divider only switches the hider.
  static QString dividerToolTip() {
    return tr("Vantor \u2014 click to switch between showing and hiding. Your tray keeps every icon in view.");
  }
  static QString revealOnHover() { return tr("Reveal when the pointer reaches the panel"); }
  // Under the toggle where the tray is a StatusNotifierItem host's, whose panel Orvik cannot see.
  static QString revealOnHoverUnseen() {
    return tr("Has no effect with this tray: it draws Orvik's icons in a panel of its own, so Orvik cannot tell "
              "when the pointer reaches it.");
  }
  static QString hiderHelp() {
    return tr("Your panel's tray places and orders its icons itself and keeps every one of them in view, so "
              "Vantor cannot hide other programs' icons. Its divider is an icon of its own: a click switches "
              "between showing and hiding, it tidies itself away again after the delay you choose, and it "
              "counts how often you look.");
  }

  // The window placer: what it needs, in its pane's notice and its popover line.
  static QString placerNeeds() {
    return tr("Moving another program's windows takes an X11 session and a window manager that allows it.");
  }
  static QString placerUnavailable() { return tr("Window control not available."); }

  // The battery watch.
  static QString noBattery() { return tr("This computer has no battery."); }
  // What the battery's cycle count is measured against; Linux does not tell
  // a battery's own rating.
  static QString cycleRating() { return tr("Most are rated 300 to 1000"); }

  // Focus sessions: what keeping websites out would take here.
  static QString websiteBlocking() {
    return tr("Website blocking needs a system-wide network filter, which Orvik does not ship yet.");
  }

  // The sound switcher.
  static QString soundSummary() { return tr("Switches where sound goes, without opening the sound settings."); }
  static QString perAppVolume() {
    return tr("Per-app volume is set in your desktop's sound settings or a mixer such as pavucontrol. Zandor "
              "switches devices and sets the system level.");
  }

  // The storage clean-up: what it scans, and who shows a file.
  static QString scanHome() { return tr("Scan home folder"); }
  static QString showInFolder() { return tr("Show in Folder"); }
  static QString cleanUpExplained() {
    return tr("Drummet looks through your caches, your large files, and the data of Flatpak apps you no "
              "longer have.");
  }

  // The file shelf: a strip at the top centre of the screen (no notch here).
  // The summary stands on one line in the onboarding's list: keep it short.
  static QString shelfRole() { return tr("File Shelf"); }
  static QString shelfSummary() {
    return tr("A shelf at the top of the screen to park files on their way.");
  }
  static QString shelfHowTo() {
    return tr("Drag files onto the strip at the top of your screen. They stay there until you drag them somewhere "
              "else.");
  }

  // The screenshot tool: what begins the message of a screenshot program
  // that would not start, named by the program that was tried (maim or scrot);
  // the reason follows it.
  static QString couldNotStart(const QString& program) { return tr("Could not start %1. ").arg(program); }
};

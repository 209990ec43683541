#pragma once

#include <QCoreApplication>
#include <QString>

// Every fixed text that says where something lives on this desktop, or what the
// desktop allows, in one place: such words differ between desktops, and they
// must be true here. The QML views take theirs from the PlatformWords singleton
// of Orvik.Kit.
namespace PlatformWords {

inline QString tr(const char* text) { return QCoreApplication::translate("PlatformWords", text); }

// Where the user can act when window control is not available, by reason.
inline constexpr const char* windowControlNoDisplay = QT_TRANSLATE_NOOP(
    "PlatformWords",
    "Orvik cannot reach an X server. Log in to an X11 session (on the login screen, "
    "pick a session that is not Wayland) and start Orvik again.");
inline constexpr const char* windowControlWayland = QT_TRANSLATE_NOOP(
    "PlatformWords",
    "This is a Wayland session, and Wayland lets no program move another program's windows. "
    "Log out and pick an X11 session on the login screen (often called \"on Xorg\").");
inline constexpr const char* windowControlNoWindowManager = QT_TRANSLATE_NOOP(
    "PlatformWords",
    "No window manager that follows the EWMH standard is running. Start one, such as "
    "Openbox, Xfwm, KWin or Mutter; Orvik notices within a second.");
inline constexpr const char* windowControlUnsupported = QT_TRANSLATE_NOOP(
    "PlatformWords",
    "Your window manager does not let other programs move or activate windows "
    "(_NET_MOVERESIZE_WINDOW and _NET_ACTIVE_WINDOW). Switch to one that does, such as "
    "Openbox, Xfwm, KWin or Mutter; Orvik notices within a second.");
inline constexpr const char* windowControlGranted =
    QT_TRANSLATE_NOOP("PlatformWords", "Your window manager lets Orvik move and activate windows.");

}  // namespace PlatformWords

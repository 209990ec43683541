pragma Singleton
import QtQml

// Every fixed view text that says where something lives on this desktop, or
// what the desktop allows, in one place: such words must be true here. The C++
// side keeps its own in kit/PlatformWords.h.
QtObject {
    // Onboarding, the window-control card.
    readonly property string windowControlTitle: qsTr("Window control")
    readonly property string windowControlWhy: qsTr("On Linux, one program moves another program's windows by asking the window manager. That takes an X11 session and a window manager that accepts such requests; a Wayland session does not allow it at all.")
    readonly property string windowControlAction: qsTr("Show me how")

    // Onboarding, how it works and the spice list.
    readonly property string oneTrayIcon: qsTr("One tray icon, one window, one thing to keep updated.")
    readonly property string trayHint: qsTr("Orvik lives in your system tray — look for the glass of chai there.")
}

#pragma once

class AppIcons;
class Monitors;
class Pasteboard;
class StatusBar;
class WindowControl;
class WindowTrust;
class Workspace;

// The one seam for the desktop: every service the program asks of the Linux
// session. Production installs the Linux backends at start-up (see
// linux/LinuxDesktop.h); tests install fakes. Later services are added here.
struct Desktop {
  StatusBar* statusBar = nullptr;
  WindowTrust* windowTrust = nullptr;
  Pasteboard* pasteboard = nullptr;
  Workspace* workspace = nullptr;
  WindowControl* windowControl = nullptr;
  Monitors* monitors = nullptr;
  AppIcons* appIcons = nullptr;

  static const Desktop& current();
  static void install(const Desktop& desktop);
};

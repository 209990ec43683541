#pragma once

class AppIcons;
class Files;
class Monitors;
class Pasteboard;
class StatusBar;
class WindowControl;
class WindowLook;
class WindowTrust;
class Workspace;

// The one seam for the desktop: every service the program asks of the Linux
// session. Production fills it with the Linux backends (linux/LinuxDesktop.h);
// tests with fakes. It travels inside the models' Context.
struct Desktop {
  StatusBar* statusBar = nullptr;
  WindowTrust* windowTrust = nullptr;
  Pasteboard* pasteboard = nullptr;
  Workspace* workspace = nullptr;
  Files* files = nullptr;
  WindowControl* windowControl = nullptr;
  Monitors* monitors = nullptr;
  AppIcons* appIcons = nullptr;
  // The window placer's look at the services above, read in one go; null:
  // asked of them one by one.
  WindowLook* windowLook = nullptr;
};

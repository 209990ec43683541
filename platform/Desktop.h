#pragma once

class Files;
class Pasteboard;
class StatusBar;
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
};

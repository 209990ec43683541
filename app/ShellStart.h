#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

// What the program hands the shell module it loads once its icon has docked,
// and what the module hands back. Only Qt's types and the standard library's
// cross: the program and the module each keep their own copy of the rest.
struct ShellStart {
  // Docked, with the resting glass and an empty menu: the shell's tray icon
  // takes both over, so the tray never sees a second icon. The menu outlives
  // the icon that shows it.
  std::unique_ptr<QMenu> menu;
  std::unique_ptr<QSystemTrayIcon> icon;
  // Filled by the module: the running shell, deleted before the application
  // object, and what a second start of the program does.
  std::unique_ptr<QObject> shell;
  std::function<void()> startedAgain;
};

// The module's entry: void orvik_start_shell(ShellStart&), on the main thread.
using StartShell = void (*)(ShellStart&);
inline constexpr const char* startShellSymbol = "orvik_start_shell";

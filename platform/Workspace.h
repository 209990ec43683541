#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// A program the user is working in: one process with windows on the desktop.
struct RunningApp {
  // Stable key: the desktop entry's id (its file name without ".desktop") when
  // one is known, else the window class.
  QString identifier;
  // The name the desktop shows for it, in the user's language.
  QString name;
  // Its process, 0 when its windows do not say.
  qint64 pid = 0;
  // This program itself, known by its process.
  bool isThisProgram = false;
  // An ordinary program: it has a normal window that the taskbar lists.
  bool regular = false;
  // Every one of its windows that counts (the normal ones, else all) is iconified.
  bool hidden = false;
  // It owns the active window.
  bool active = false;

  // The same process; for programs whose windows name no process, the same program.
  bool isSame(const RunningApp& other) const {
    return pid != 0 || other.pid != 0 ? pid == other.pid : identifier == other.identifier;
  }

  bool operator==(const RunningApp&) const = default;
};

// What the desktop tells about the programs on it, and the one thing it lets
// us do to them: put their windows away and bring them back.
class Workspace : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The program whose window has the focus; nothing when there is none or the
  // session does not tell (Wayland). Its state fields describe that moment:
  // active, not hidden, regular when the focused window is an ordinary one.
  virtual std::optional<RunningApp> frontmostApplication() const = 0;

  // Every program with a window, in the order the desktop gives; read afresh
  // at each call. Empty when the session does not tell (Wayland).
  virtual QList<RunningApp> runningApplications() const = 0;

  // Iconifies each of the program's windows. A request: the window manager
  // carries it out when it gets to it, and nothing is reported.
  virtual void hide(const RunningApp& app) = 0;
  // Brings back each of the program's iconified windows, asking for no focus.
  virtual void unhide(const RunningApp& app) = 0;
};

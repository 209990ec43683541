#pragma once

#include <QObject>
#include <QString>

#include <optional>

// A program the user is working in.
struct RunningApp {
  // Stable key: the desktop entry's id when one is known, else the window class.
  QString identifier;
  // The name the desktop shows for it, in the user's language.
  QString name;

  bool operator==(const RunningApp&) const = default;
};

// What the desktop tells about the programs on it.
class Workspace : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The program whose window has the focus; nothing when there is none or the
  // session does not tell (Wayland).
  virtual std::optional<RunningApp> frontmostApplication() const = 0;
};

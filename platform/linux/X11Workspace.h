#pragma once

#include "platform/Workspace.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

// Names of installed programs from their desktop entries (*.desktop in the
// applications folders of the XDG data directories), found by window class.
class DesktopEntries {
 public:
  struct Entry {
    QString id;  // file name without ".desktop"; sub-folders joined by "-"
    QString name;
  };

  // `folders`: applications folders, the most important first (a desktop entry
  // in an earlier one hides one of the same id in a later one).
  explicit DesktopEntries(QStringList folders = standardFolders());

  // $XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS, with the XDG defaults.
  static QStringList standardFolders();

  // The entry of a window of class (instance, className): StartupWMClass first,
  // then the file name (also as the last part of a reverse-domain name); case
  // does not matter.
  std::optional<Entry> find(const QString& instance, const QString& className);

 private:
  void refreshIfStale();
  QStringList folders_;
  QList<QDateTime> stamps_;
  bool scanned_ = false;
  QHash<QString, Entry> byWmClass_;
  QHash<QString, Entry> byFileName_;  // lower-case file name without ".desktop"
};

// The frontmost program under X11: _NET_ACTIVE_WINDOW, its WM_CLASS and the
// matching desktop entry's name, or the class itself when no entry matches.
// Tells nothing under Wayland, which does not say which program is in front.
class X11Workspace final : public Workspace {
  Q_OBJECT
 public:
  explicit X11Workspace(QObject* parent = nullptr);
  std::optional<RunningApp> frontmostApplication() const override;

 private:
  mutable DesktopEntries entries_;
};

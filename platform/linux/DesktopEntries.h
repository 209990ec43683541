#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Installed programs from their desktop entries (*.desktop in the applications
// folders of the XDG data directories): their names and icons, found by id or
// by the class of a window. Read once, and again when a folder has changed
// (looked at once a second at most).
class DesktopEntries {
 public:
  static constexpr int checkEveryMs = 1000;

  struct Entry {
    QString id;  // file name without ".desktop"; sub-folders joined by "-"
    QString name;
    QString icon;  // Icon=: a theme icon's name or an absolute path; may be empty
  };

  // `folders`: applications folders, the most important first (a desktop entry
  // in an earlier one hides one of the same id in a later one).
  explicit DesktopEntries(QStringList folders = standardFolders());

  // $XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS, with the XDG defaults.
  static QStringList standardFolders();

  // The entry of a window of class (instance, className) whose toolkit may name
  // its entry (`appId`, _GTK_APPLICATION_ID): the id `appId` first, then
  // StartupWMClass, then the file name (also as the last part of a
  // reverse-domain name); case does not matter for the class.
  std::optional<Entry> find(const QString& instance, const QString& className, const QString& appId = {});
  std::optional<Entry> entry(const QString& id);
  // How often the folders were read.
  int scans() const { return scans_; }

 private:
  void refreshIfStale();
  std::optional<Entry> match(const QString& instance, const QString& className, const QString& appId) const;
  QStringList folders_;
  QList<QDateTime> stamps_;
  QElapsedTimer sinceChecked_;
  bool scanned_ = false;
  int scans_ = 0;
  QHash<QString, Entry> byId_;
  QHash<QString, Entry> byWmClass_;
  QHash<QString, Entry> byFileName_;  // lower-case file name without ".desktop"
  QHash<QString, std::optional<Entry>> found_;  // by window class and application id
};

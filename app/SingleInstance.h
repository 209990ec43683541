#pragma once

#include <QLockFile>
#include <QString>

// One Orvik per user session: a lock file in the session's runtime folder.
// A lock left by a process that died is taken over.
class SingleInstance {
 public:
  // `folder` defaults to $XDG_RUNTIME_DIR (the user's temporary folder without one).
  explicit SingleInstance(const QString& folder = defaultFolder());
  // False when another live Orvik holds the lock.
  bool acquire();
  QString path() const { return path_; }
  static QString defaultFolder();

 private:
  QString path_;
  QLockFile lock_;
};

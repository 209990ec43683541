#pragma once

#include <QString>

// One Orvik per user session: an flock on a file in the session's runtime
// folder. The kernel lets go of it when the holder dies, however it dies, so
// nothing left in the file can keep a later start out.
class SingleInstance {
 public:
  // `folder` defaults to $XDG_RUNTIME_DIR (the user's temporary folder without one).
  explicit SingleInstance(const QString& folder = defaultFolder());
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another live Orvik holds the lock.
  bool acquire();
  QString path() const { return path_; }
  static QString defaultFolder();

 private:
  QString path_;
  int fd_ = -1;
};

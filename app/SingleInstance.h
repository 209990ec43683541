#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One Orvik per user session: an flock on a file in the session's runtime
// folder. The kernel lets go of it when the holder dies, however it dies, so
// nothing left in the file can keep a later start out. The holder listens on
// a socket beside it, so a second start (from the launcher, say) can tell it.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // `folder` defaults to $XDG_RUNTIME_DIR (the user's temporary folder without one).
  explicit SingleInstance(const QString& folder = defaultFolder(), QObject* parent = nullptr);
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another live Orvik holds the lock. The holder then listens.
  bool acquire();
  // For a start that found the lock held: tells the running Orvik that it
  // was started again. False when it cannot be reached.
  bool tellRunning() const;

  QString path() const { return path_; }
  QString socketPath() const { return socketPath_; }
  static QString defaultFolder();

 signals:
  // Another start asked for Orvik while this one runs.
  void startedAgain();

 private:
  QString path_;
  QString socketPath_;
  int fd_ = -1;
  QLocalServer* server_ = nullptr;
};

#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// The one thing a second start says; anything else is ignored.
constexpr char again[] = "again\n";
}  // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent),
      path_(QDir(folder).filePath(QStringLiteral("orvik.lock"))),
      socketPath_(QDir(folder).filePath(QStringLiteral("orvik.socket"))) {}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

bool SingleInstance::acquire() {
  if (fd_ >= 0) return true;
  // The file's content means nothing; only the lock on it counts.
  const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  // Ours now: a socket left by a holder that died goes.
  QLocalServer::removeServer(socketPath_);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (server_->listen(socketPath_)) {
    connect(server_, &QLocalServer::newConnection, this, [this] {
      while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
          if (!peer->canReadLine() && peer->bytesAvailable() < qint64(sizeof again)) return;  // more to come
          if (peer->readLine(sizeof again) == again) emit startedAgain();
          peer->disconnectFromServer();
        });
      }
    });
  }
  return true;
}

bool SingleInstance::tellRunning() const {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(1000)) return false;
  socket.write(again);
  return socket.waitForBytesWritten(1000);
}

QString SingleInstance::defaultFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

#include "app/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& folder)
    : path_(QDir(folder).filePath(QStringLiteral("orvik.lock"))), lock_(path_) {
  // Staleness is decided by whether the owner still runs, never by age.
  lock_.setStaleLockTime(0);
}

bool SingleInstance::acquire() { return lock_.isLocked() || lock_.tryLock(0); }

QString SingleInstance::defaultFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

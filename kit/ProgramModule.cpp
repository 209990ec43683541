#include "kit/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

ProgramModule::Loaded ProgramModule::load(const QString& path, const char* symbol) {
  static QMutex mutex;
  static QHash<std::pair<QString, QByteArray>, Loaded> loaded;
  QMutexLocker lock(&mutex);
  const auto key = std::make_pair(path, QByteArray(symbol));
  if (const auto found = loaded.constFind(key); found != loaded.cend()) return *found;
  Loaded module;
  // Never unloaded: QLibrary's destructor leaves the library mapped.
  QLibrary library(path);
  if (!QFileInfo::exists(path)) {
    // QLibrary goes on to try "lib" + the name, and reports that file instead.
    module.error = QCoreApplication::translate("ProgramModule", "%1 is missing").arg(path);
  } else if (!library.load()) {
    module.error = library.errorString();
  } else if (!(module.entry = library.resolve(symbol))) {
    // QLibrary (6.4) gives no reason for a symbol it did not find.
    module.error = QCoreApplication::translate("ProgramModule", "%1 has no %2").arg(path, QLatin1String(symbol));
  }
  loaded.insert(key, module);
  return module;
}

QString ProgramModule::besideProgram(const char* fromProgram) {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(fromProgram));
}

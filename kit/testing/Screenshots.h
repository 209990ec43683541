#pragma once

#include <QDir>
#include <QString>

// Where a test writes a screenshot for people to look at: the build folder's
// screenshots/, made on first use.
inline QString screenshotPath(const QString& name) {
  QDir dir(qEnvironmentVariable("ORVIK_BUILD_DIR", QDir::currentPath()));
  dir.mkpath(QStringLiteral("screenshots"));
  return dir.filePath(QStringLiteral("screenshots/") + name);
}

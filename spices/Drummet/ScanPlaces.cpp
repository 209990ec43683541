#include "spices/Drummet/ScanPlaces.h"

#include "kit/Environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString variableOr(const Environment& environment, const char* name, const QString& fallback) {
  const QString value = environment.variable(QLatin1String(name)).value_or(QString());
  return value.isEmpty() ? fallback : value;
}

ScanPlaces::Folder userFolder(QStandardPaths::StandardLocation location) {
  const QString path = QDir::cleanPath(QStandardPaths::writableLocation(location));
  return {path, QFileInfo(path).fileName()};
}

}  // namespace

ScanPlaces ScanPlaces::standard(const Environment& environment, const QString& flatpakConfig) {
  ScanPlaces places;
  places.home = QDir::homePath();
  places.cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  for (const auto location : {QStandardPaths::DownloadLocation, QStandardPaths::DesktopLocation,
                              QStandardPaths::DocumentsLocation, QStandardPaths::MoviesLocation}) {
    places.largeFileFolders << userFolder(location);
  }
  places.support = places.home + QStringLiteral("/.var/app");

  // Flatpak's own rules for where its installations are.
  QStringList installations{
      variableOr(environment, flatpakSystemDir, QStringLiteral("/var/lib/flatpak")),
      variableOr(environment, flatpakUserDir,
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/flatpak")),
  };
  const QDir declared(flatpakConfig + QStringLiteral("/installations.d"));
  for (const QString& name : declared.entryList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name)) {
    QFile file(declared.filePath(name));
    if (file.open(QIODevice::ReadOnly)) installations << installationPaths(QString::fromUtf8(file.readAll()));
  }
  for (const QString& installation : installations) places.applicationFolders << installation + QStringLiteral("/app");
  return places;
}

QStringList ScanPlaces::installationPaths(const QString& confText) {
  QStringList paths;
  bool inInstallation = false;
  for (QStringView line : QStringView(confText).split(u'\n')) {
    line = line.trimmed();
    if (line.startsWith(u'[')) {
      inInstallation = line.startsWith(u"[Installation \"") && line.endsWith(u"\"]");
    } else if (const qsizetype equals = line.indexOf(u'='); inInstallation && equals > 0) {
      const QString path = line.mid(equals + 1).trimmed().toString();
      if (line.first(equals).trimmed() == u"Path" && !path.isEmpty()) paths << path;
    }
  }
  return paths;
}

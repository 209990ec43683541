#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Environment;

// Where the clean-up looks on this desktop, and what it spares: the one table
// of such places. Sandboxed (Flatpak) applications keep their data under
// ~/.var/app in folders named by their application ids; a folder there whose
// application no installation holds any more was left behind.
struct ScanPlaces {
  // A folder where people keep large files.
  struct Folder {
    QString path;
    QString name;  // as the user sees it: the folder's own name on disk

    bool operator==(const Folder&) const = default;
  };

  QString home;
  QString cache;                   // $XDG_CACHE_HOME
  QList<Folder> largeFileFolders;  // downloads, desktop, documents, videos
  QString support;                 // ~/.var/app
  QStringList applicationFolders;  // each Flatpak installation's app/ folder

  // The system's folders: never walked as a place, nor a folder that holds one.
  static constexpr std::array systemFolders{"/",    "/usr",  "/var",  "/etc",  "/opt",
                                            "/sys", "/proc", "/dev", "/boot", "/tmp"};
  // Names of the desktop's own components, never reported.
  static constexpr const char* systemPrefix = "org.freedesktop.";
  // The environment variables standard() reads, so a job can take a copy.
  static constexpr const char* flatpakSystemDir = "FLATPAK_SYSTEM_DIR";
  static constexpr const char* flatpakUserDir = "FLATPAK_USER_DIR";
  static constexpr std::array variables{flatpakSystemDir, flatpakUserDir};

  // This user's places. `flatpakConfig` holds installations.d, where extra
  // Flatpak installations are declared.
  static ScanPlaces standard(const Environment& environment,
                             const QString& flatpakConfig = QStringLiteral("/etc/flatpak"));

  // The Path= of every [Installation "…"] group of one installations.d file.
  static QStringList installationPaths(const QString& confText);
};

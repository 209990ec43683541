#pragma once

#include "spices/Drummet/Finding.h"
#include "spices/Drummet/ScanPlaces.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <stop_token>

// Walks the user's places once and returns what could be cleared away: large
// caches, large files where people keep downloads and media, and the data of
// sandboxed applications that are no longer installed. Reads the file system
// only, deletes nothing, holds no state: safe on any thread. Blocking: meant
// for a background job. Every walk checks `stop` at each item, so a scan ends
// at once when the program quits.
class Scanner {
 public:
  static constexpr qint64 cacheFloor = 20971520;       // 20 MiB; every floor is exclusive
  static constexpr qint64 largeFileFloor = 104857600;  // 100 MiB
  static constexpr qint64 leftoverFloor = 10485760;    // 10 MiB
  static constexpr int measuringCap = 60000;           // items measured per folder
  static constexpr int largeFileCap = 20000;           // items examined per large-file folder
  static constexpr qint64 staleFileDays = 180;         // a large file untouched longer is called so
  static constexpr qint64 staleLeftoverDays = 31;      // a leftover must be untouched at least this long

  // The three phases (caches, large files, leftovers), largest first; equal
  // sizes keep their order of discovery. Whole days count back from `now`.
  // `workers` threads walk the folders at once; the result does not depend
  // on how many. They mostly wait for the disk on a first scan: eight walk a
  // cold home about four times as fast as one (bench/drummet-scan.sh).
  static QList<Finding> run(const ScanPlaces& places, const QDateTime& now, const std::stop_token& stop = {},
                            int workers = defaultWorkers);
  static constexpr int defaultWorkers = 8;

  // The sum of the sizes of the first `measuringCap` items beneath `path` (a
  // link at its own size); 0 when it cannot be walked.
  static qint64 directorySize(const QByteArray& path, const std::stop_token& stop = {});

  // The application ids of every installation (the names in each folder).
  // Nothing when a folder exists but cannot be listed: its applications would
  // look uninstalled, and their live data would be offered for the Trash.
  static std::optional<QSet<QString>> installedBundleIDs(const QStringList& applicationFolders);

  // A place that may be walked, as its canonical path (the file system's
  // bytes); empty when it may not: it is not a folder of this user's, or it
  // is the home folder or holds it, or it is one of the system's folders or
  // holds one. A setting naming such a place would offer the user's own
  // folders, or the system's, as clutter.
  static QByteArray walkablePlace(const QString& place, const QString& home);

  // A large-file folder to walk.
  struct Place {
    QByteArray path;  // canonical
    QString name;
  };
  // The large-file folders that are walked, in order: each walkable place
  // once, by canonical path; not one inside another folder on the list,
  // whose walk covers it.
  static QList<Place> largeFileWalks(const ScanPlaces& places);

  // Elapsed whole days from `modified` (ms since the epoch) to `now`, negative
  // when it lies in the future.
  static qint64 wholeDays(qint64 modifiedMSecs, const QDateTime& now);
  static QString cacheNote(const QString& name);
  static QString largeFileNote(const QString& folderName, qint64 days);
  static QString leftoverNote(const QString& name);
  // Whether a support folder of this name may have been left behind: a
  // reverse-DNS name, not the desktop's own, that no installation claims.
  static bool isUnclaimed(const QString& name, const QSet<QString>& installed);
  // No date (it could not be read) counts as stale.
  static bool isStaleLeftover(std::optional<qint64> days);
};

#include "spices/Drummet/Scanner.h"

#include "spices/Drummet/FileWalk.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

namespace {

qint64 modifiedMSecs(const struct stat& st) {
  return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

QByteArray canonical(const QByteArray& path) {
  char* const resolved = path.isEmpty() ? nullptr : realpath(path.constData(), nullptr);
  const QByteArray out(resolved);
  free(resolved);
  return out;
}

// Whether the folder `outer` holds `inner` (both canonical, not equal).
bool holds(const QByteArray& outer, const QByteArray& inner) {
  return inner.size() > outer.size() && inner.startsWith(outer) &&
         (outer.endsWith('/') || inner.at(outer.size()) == '/');
}

struct Entry {
  QString name;  // for display and comparison only
  Files::Item item;
  std::optional<qint64> modifiedMSecs;  // none when it cannot be read
};

// The entries directly inside the place `folder` whose names are not hidden,
// each as it is now (a link's own status, not its target's; an entry that
// cannot be read has none).
QList<Entry> visibleEntries(const QByteArray& folder, const std::stop_token& stop) {
  QList<Entry> entries;
  DIR* dir = opendir(folder.constData());
  if (!dir) return entries;
  while (const dirent* d = readdir(dir)) {
    if (stop.stop_requested()) break;
    if (d->d_name[0] == '.') continue;
    const QByteArray path = folder + '/' + d->d_name;
    Entry entry{QFile::decodeName(d->d_name), Files::Item{path, folder}, std::nullopt};
    struct stat st;
    if (fstatat(dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
      entry.item = Files::Item::of(path, folder, st);
      entry.modifiedMSecs = modifiedMSecs(st);
    }
    entries << std::move(entry);
  }
  closedir(dir);
  return entries;
}

// One folder to walk. The jobs of a scan are planned in the order of
// discovery, then run on several threads, each job on its own.
struct Job {
  Job(Finding::Kind kind, Files::Item item, QString name) : kind(kind), item(std::move(item)), name(std::move(name)) {}
  Finding::Kind kind;
  Files::Item item;      // the entry (cache, leftover), or the large-file folder's path alone
  QString name;          // the entry's name, or the large-file folder's as the user sees it
  qint64 bytes = 0;      // measured (cache, leftover)
  QList<Finding> large;  // found (large files)
};

void runLargeFiles(Job& job, const QDateTime& now, const std::stop_token& stop) {
  const QByteArray& root = job.item.path;
  FileWalk::beneath(root, Scanner::largeFileCap, stop, [&](const FileWalk::Item& item) {
    if (item.info != FTS_F || item.status.st_size <= Scanner::largeFileFloor) return;
    const qint64 days = Scanner::wholeDays(modifiedMSecs(item.status), now);
    job.large << Finding(Finding::Kind::Large, Files::Item::of(item.path, root, item.status), item.status.st_size,
                         Scanner::largeFileNote(job.name, days));
  });
}

void runJob(Job& job, const QDateTime& now, const std::stop_token& stop) {
  if (job.kind == Finding::Kind::Large)
    runLargeFiles(job, now, stop);
  else
    job.bytes = Scanner::directorySize(job.item.path, stop);
}

void runJobs(std::vector<Job>& jobs, const QDateTime& now, const std::stop_token& stop, int workers) {
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) runJob(jobs[i], now, stop);
  };
  const size_t threads = std::min<size_t>(std::max(workers, 1), jobs.size());
  std::vector<std::jthread> helpers;
  for (size_t i = 1; i < threads; ++i) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // out of threads: the others do the work
    }
  }
  work();
}

}  // namespace

QList<Finding> Scanner::run(const ScanPlaces& places, const QDateTime& now, const std::stop_token& stop, int workers) {
  const QLatin1String systemPrefix(ScanPlaces::systemPrefix);
  std::vector<Job> jobs;

  if (const QByteArray cache = walkablePlace(places.cache, places.home); !cache.isEmpty()) {
    for (Entry& entry : visibleEntries(cache, stop)) {
      if (!entry.name.startsWith(systemPrefix)) jobs.emplace_back(Finding::Kind::Cache, entry.item, entry.name);
    }
  }

  for (const Place& folder : largeFileWalks(places))
    jobs.emplace_back(Finding::Kind::Large, Files::Item{folder.path, folder.path}, folder.name);

  const QByteArray support = walkablePlace(places.support, places.home);
  const auto installed = support.isEmpty() ? std::nullopt : installedBundleIDs(places.applicationFolders);
  if (installed) {
    for (Entry& entry : visibleEntries(support, stop)) {
      if (!isUnclaimed(entry.name, *installed)) continue;
      const auto days = entry.modifiedMSecs ? std::optional(wholeDays(*entry.modifiedMSecs, now)) : std::nullopt;
      if (isStaleLeftover(days)) jobs.emplace_back(Finding::Kind::Leftover, entry.item, entry.name);
    }
  }

  runJobs(jobs, now, stop, workers);
  // Cut short, sizes and lists would be wrong.
  if (stop.stop_requested()) return {};

  QList<Finding> findings;
  for (Job& job : jobs) {
    switch (job.kind) {
      case Finding::Kind::Cache:
        if (job.bytes > cacheFloor) findings << Finding(job.kind, job.item, job.bytes, cacheNote(job.name));
        break;
      case Finding::Kind::Large:
        findings << std::move(job.large);
        break;
      case Finding::Kind::Leftover:
        if (job.bytes > leftoverFloor) findings << Finding(job.kind, job.item, job.bytes, leftoverNote(job.name));
        break;
    }
  }
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.bytes > b.bytes; });
  return findings;
}

qint64 Scanner::directorySize(const QByteArray& path, const std::stop_token& stop) {
  qint64 bytes = 0;
  FileWalk::beneath(path, measuringCap, stop, [&](const FileWalk::Item& item) {
    // A folder has no size of its own; an unreadable item adds nothing.
    if (item.info != FTS_D && item.info != FTS_DC && item.info != FTS_NS) bytes += item.status.st_size;
  });
  return bytes;
}

std::optional<QSet<QString>> Scanner::installedBundleIDs(const QStringList& applicationFolders) {
  QSet<QString> ids;
  for (const QString& folder : applicationFolders) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat st;
    if (stat(path.constData(), &st) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) continue;  // no such installation
      return std::nullopt;
    }
    DIR* dir = opendir(path.constData());
    if (!dir) return std::nullopt;
    errno = 0;
    while (const dirent* d = readdir(dir)) {
      if (qstrcmp(d->d_name, ".") != 0 && qstrcmp(d->d_name, "..") != 0) ids.insert(QFile::decodeName(d->d_name));
    }
    const bool complete = errno == 0;
    closedir(dir);
    if (!complete) return std::nullopt;
  }
  return ids;
}

QByteArray Scanner::walkablePlace(const QString& place, const QString& home) {
  const QByteArray path = canonical(QFile::encodeName(place));
  struct stat st;
  if (path.isEmpty() || stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
    return {};
  const QByteArray homePath = canonical(QFile::encodeName(home));
  if (!homePath.isEmpty() && (path == homePath || holds(path, homePath))) return {};
  for (const char* system : ScanPlaces::systemFolders) {
    const QByteArray folder = canonical(system);
    if (!folder.isEmpty() && (path == folder || holds(path, folder))) return {};
  }
  return path;
}

QList<Scanner::Place> Scanner::largeFileWalks(const ScanPlaces& places) {
  QList<Place> candidates;
  for (const ScanPlaces::Folder& folder : places.largeFileFolders) {
    const QByteArray path = walkablePlace(folder.path, places.home);
    if (!path.isEmpty()) candidates.append({path, folder.name});
  }
  QList<Place> walks;
  for (const Place& folder : candidates) {
    const bool covered = std::any_of(candidates.begin(), candidates.end(),
                                     [&](const Place& other) { return holds(other.path, folder.path); });
    const bool seen =
        std::any_of(walks.begin(), walks.end(), [&](const Place& walk) { return walk.path == folder.path; });
    if (!covered && !seen) walks << folder;
  }
  return walks;
}

qint64 Scanner::wholeDays(qint64 modifiedMSecs, const QDateTime& now) {
  return (now.toMSecsSinceEpoch() - modifiedMSecs) / (qint64(24) * 60 * 60 * 1000);
}

QString Scanner::cacheNote(const QString& name) {
  return QStringLiteral("Cache for ") + name;
}

QString Scanner::largeFileNote(const QString& folderName, qint64 days) {
  QString note = QStringLiteral("In ") + folderName;
  if (days > staleFileDays) note += QStringLiteral(" \u00B7 untouched for %1 months").arg(days / 30);
  return note;
}

QString Scanner::leftoverNote(const QString& name) {
  return QStringLiteral("No installed app claims ") + name + QStringLiteral(", untouched for months");
}

bool Scanner::isUnclaimed(const QString& name, const QSet<QString>& installed) {
  return name.contains(u'.') && !name.startsWith(QLatin1String(ScanPlaces::systemPrefix)) && !installed.contains(name);
}

bool Scanner::isStaleLeftover(std::optional<qint64> days) {
  return !days || *days >= staleLeftoverDays;
}

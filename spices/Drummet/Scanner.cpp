#include "spices/Drummet/Scanner.h"

#include "spices/Drummet/FileWalk.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>
#include <vector>

namespace {

QString decoded(const char* path) {
  return QFile::decodeName(path);
}

qint64 modifiedMSecs(const struct stat& st) {
  return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

// The canonical path of an existing folder, else nothing.
QString existingFolder(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() ? info.canonicalFilePath() : QString();
}

struct Entry {
  QString name;
  QString path;
  std::optional<qint64> modified;  // none when it cannot be read
};

// The entries directly inside `folder` whose names are not hidden, with their
// own modification dates (a link's, not its target's); none when it cannot be listed.
QList<Entry> visibleEntries(const QString& folder, const std::stop_token& stop) {
  QList<Entry> entries;
  DIR* dir = opendir(QFile::encodeName(folder).constData());
  if (!dir) return entries;
  while (const dirent* d = readdir(dir)) {
    if (stop.stop_requested()) break;
    if (d->d_name[0] == '.') continue;
    Entry entry{decoded(d->d_name), folder + u'/' + decoded(d->d_name), std::nullopt};
    struct stat st;
    if (fstatat(dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) entry.modified = modifiedMSecs(st);
    entries << std::move(entry);
  }
  closedir(dir);
  return entries;
}

// One folder to walk. The jobs of a scan are planned in the order of
// discovery, then run on several threads, each job on its own.
struct Job {
  Job(Finding::Kind kind, QString path, QString name) : kind(kind), path(std::move(path)), name(std::move(name)) {}
  Finding::Kind kind;
  QString path;
  QString name;          // the entry's name, or the large-file folder's as the user sees it
  qint64 bytes = 0;      // measured (cache, leftover)
  QList<Finding> large;  // found (large files)
};

void runLargeFiles(Job& job, const QDateTime& now, const std::stop_token& stop) {
  FileWalk::beneath(QFile::encodeName(job.path), Scanner::largeFileCap, stop, [&](const FileWalk::Item& item) {
    if (item.info != FTS_F || item.status.st_size <= Scanner::largeFileFloor) return;
    const qint64 days = Scanner::wholeDays(modifiedMSecs(item.status), now);
    job.large << Finding(Finding::Kind::Large, QUrl::fromLocalFile(decoded(item.path)), item.status.st_size,
                         Scanner::largeFileNote(job.name, days));
  });
}

void runJob(Job& job, const QDateTime& now, const std::stop_token& stop) {
  if (job.kind == Finding::Kind::Large)
    runLargeFiles(job, now, stop);
  else
    job.bytes = Scanner::directorySize(job.path, stop);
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

  if (const QString cache = existingFolder(places.cache); !cache.isEmpty()) {
    for (const Entry& entry : visibleEntries(cache, stop)) {
      if (!entry.name.startsWith(systemPrefix)) jobs.emplace_back(Finding::Kind::Cache, entry.path, entry.name);
    }
  }

  for (const ScanPlaces::Folder& folder : largeFileWalks(places))
    jobs.emplace_back(Finding::Kind::Large, folder.path, folder.name);

  const QString support = existingFolder(places.support);
  const auto installed = support.isEmpty() ? std::nullopt : installedBundleIDs(places.applicationFolders);
  if (installed) {
    for (const Entry& entry : visibleEntries(support, stop)) {
      if (!isUnclaimed(entry.name, *installed)) continue;
      const auto days = entry.modified ? std::optional(wholeDays(*entry.modified, now)) : std::nullopt;
      if (isStaleLeftover(days)) jobs.emplace_back(Finding::Kind::Leftover, entry.path, entry.name);
    }
  }

  runJobs(jobs, now, stop, workers);
  // Cut short, sizes and lists would be wrong.
  if (stop.stop_requested()) return {};

  QList<Finding> findings;
  for (Job& job : jobs) {
    const QUrl url = QUrl::fromLocalFile(job.path);
    switch (job.kind) {
      case Finding::Kind::Cache:
        if (job.bytes > cacheFloor) findings << Finding(job.kind, url, job.bytes, cacheNote(job.name));
        break;
      case Finding::Kind::Large:
        findings << std::move(job.large);
        break;
      case Finding::Kind::Leftover:
        if (job.bytes > leftoverFloor) findings << Finding(job.kind, url, job.bytes, leftoverNote(job.name));
        break;
    }
  }
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.bytes > b.bytes; });
  return findings;
}

qint64 Scanner::directorySize(const QString& path, const std::stop_token& stop) {
  qint64 bytes = 0;
  FileWalk::beneath(QFile::encodeName(path), measuringCap, stop, [&](const FileWalk::Item& item) {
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
      if (qstrcmp(d->d_name, ".") != 0 && qstrcmp(d->d_name, "..") != 0) ids.insert(decoded(d->d_name));
    }
    const bool complete = errno == 0;
    closedir(dir);
    if (!complete) return std::nullopt;
  }
  return ids;
}

QList<ScanPlaces::Folder> Scanner::largeFileWalks(const ScanPlaces& places) {
  const QString home = existingFolder(places.home);
  const auto holds = [](const QString& outer, const QString& inner) {
    return inner.startsWith(outer) && (outer.endsWith(u'/') || inner.sliced(outer.size()).startsWith(u'/'));
  };
  QList<ScanPlaces::Folder> candidates;
  for (const ScanPlaces::Folder& folder : places.largeFileFolders) {
    const QString path = existingFolder(folder.path);
    if (path.isEmpty() || path == home || (!home.isEmpty() && holds(path, home))) continue;
    candidates.append({path, folder.name});
  }
  QList<ScanPlaces::Folder> walks;
  for (const ScanPlaces::Folder& folder : candidates) {
    const bool covered = std::any_of(candidates.begin(), candidates.end(), [&](const ScanPlaces::Folder& other) {
      return other.path != folder.path && holds(other.path, folder.path);
    });
    const bool seen = std::any_of(walks.begin(), walks.end(),
                                  [&](const ScanPlaces::Folder& walk) { return walk.path == folder.path; });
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

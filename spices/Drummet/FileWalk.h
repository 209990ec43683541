#pragma once

#include <QByteArray>

#include <fts.h>

#include <stop_token>

// A deep walk beneath a folder with fts(3), as every measurement of the scanner
// counts it: the folder itself is not an item; each folder beneath it is one
// item, met before its contents (an unreadable one too, once); a symbolic link
// is an item of its own and never entered, wherever it points; hidden names
// (a leading dot) and everything beneath them are not items at all. The walk
// holds no current folder, so walks may run on several threads at once.
class FileWalk {
 public:
  // Hands each item to `visit(const FTSENT&)` (fts_info tells its type;
  // FTS_NS: it could not be read) until `limit` items have been handed over or
  // `stop` is requested, checked before every item; returns how many were.
  // A root that is missing, unreadable, not a folder or a link has none.
  template <typename Visit>
  static int beneath(const QByteArray& root, int limit, const std::stop_token& stop, Visit&& visit) {
    FileWalk walk(root);
    int items = 0;
    while (FTSENT* entry = walk.next()) {
      // The root, and the second visit of a folder: after its contents
      // (FTS_DP) or after failing to read them (FTS_DNR, FTS_ERR).
      if (entry->fts_level == FTS_ROOTLEVEL || entry->fts_info == FTS_DP || entry->fts_info == FTS_DNR ||
          entry->fts_info == FTS_ERR) {
        continue;
      }
      if (entry->fts_name[0] == '.') {
        walk.skip(entry);
        continue;
      }
      if (stop.stop_requested() || items == limit) break;
      ++items;
      visit(static_cast<const FTSENT&>(*entry));
    }
    return items;
  }

 private:
  explicit FileWalk(const QByteArray& root);
  ~FileWalk();
  FileWalk(const FileWalk&) = delete;
  FileWalk& operator=(const FileWalk&) = delete;
  FTSENT* next();
  void skip(FTSENT* entry);

  FTS* fts_ = nullptr;
};

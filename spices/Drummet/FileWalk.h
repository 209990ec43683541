#pragma once

#include <QByteArray>

#include <fts.h>
#include <sys/stat.h>

#include <stop_token>

// A deep walk beneath a folder with fts(3), as every measurement of the scanner
// counts it: the folder itself is not an item; each folder beneath it is one
// item, met before its contents (an unreadable one too, once); a symbolic link
// is an item of its own and never entered, wherever it points; hidden names
// (a leading dot) and everything beneath them are not items at all. The walk
// holds no current folder, so walks may run on several threads at once.
class FileWalk {
 public:
  // One item: its type as fts names them (FTS_D a folder, FTS_DC one met
  // again through a loop of mounts, FTS_F a plain file, FTS_SL a link,
  // FTS_DEFAULT anything else, FTS_NS: it could not be read), its path, and
  // its own status (a link's, not its target's), read in its turn, which
  // holds for every type but FTS_D, FTS_DC and FTS_NS.
  struct Item {
    int info;
    const char* path;
    const struct stat& status;
  };

  // Hands each item to `visit(const Item&)` until `limit` items have been
  // handed over or `stop` is requested, checked before every item; returns
  // how many were. A root that is missing, unreadable, not a folder or a link
  // has none. Each item is read only when its turn comes (fts would read a
  // whole folder's files at once on entering it, which on a slow disk can
  // hold a stop request back for seconds).
  template <typename Visit>
  static int beneath(const QByteArray& root, int limit, const std::stop_token& stop, Visit&& visit) {
    FileWalk walk(root);
    int items = 0;
    struct stat status {};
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
      int info = entry->fts_info;
      // fts reads a folder itself, but keeps no status of anything it reads
      // under FTS_NOSTAT (a file system whose entries carry no type has it
      // read every item, and answer FTS_F or FTS_SL): read every other item here.
      if (info != FTS_D && info != FTS_DC) {
        info = readItem(entry->fts_accpath, status);
        // fts takes a folder for a file unseen when the folder above miscounts
        // its links, as some file systems do: let it look again, and enter.
        if (info == FTS_D) {
          walk.again(entry);
          continue;
        }
      }
      ++items;
      visit(Item{info, entry->fts_path, status});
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
  void again(FTSENT* entry);
  // The item's own status and its type.
  static int readItem(const char* path, struct stat& status);

  FTS* fts_ = nullptr;
};

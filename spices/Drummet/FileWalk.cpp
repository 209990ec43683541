#include "spices/Drummet/FileWalk.h"

FileWalk::FileWalk(const QByteArray& root) {
  QByteArray path = root;
  char* const roots[] = {path.data(), nullptr};
  // FTS_NOCHDIR: changing the current folder would race with other threads.
  // FTS_NOSTAT: fts reads only folders; the walk reads each file in its turn.
  fts_ = fts_open(roots, FTS_PHYSICAL | FTS_NOCHDIR | FTS_NOSTAT, nullptr);
}

FileWalk::~FileWalk() {
  if (fts_) fts_close(fts_);
}

FTSENT* FileWalk::next() {
  return fts_ ? fts_read(fts_) : nullptr;
}

void FileWalk::skip(FTSENT* entry) {
  fts_set(fts_, entry, FTS_SKIP);
}

void FileWalk::again(FTSENT* entry) {
  fts_set(fts_, entry, FTS_AGAIN);
}

int FileWalk::readItem(const char* path, struct stat& status) {
  if (lstat(path, &status) != 0) return FTS_NS;
  if (S_ISDIR(status.st_mode)) return FTS_D;
  if (S_ISLNK(status.st_mode)) return FTS_SL;
  if (S_ISREG(status.st_mode)) return FTS_F;
  return FTS_DEFAULT;
}

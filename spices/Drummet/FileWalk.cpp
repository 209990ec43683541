#include "spices/Drummet/FileWalk.h"

FileWalk::FileWalk(const QByteArray& root) {
  QByteArray path = root;
  char* const roots[] = {path.data(), nullptr};
  // FTS_NOCHDIR: changing the current folder would race with other threads.
  fts_ = fts_open(roots, FTS_PHYSICAL | FTS_NOCHDIR, nullptr);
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

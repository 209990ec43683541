#pragma once

#include <QList>
#include <QUrl>

// What the file system says of the parked files, read with one stat each
// (following links) and nothing more: no file is opened, no folder walked.
namespace ShelfSizes {

struct Sizes {
  qint64 total = 0;
  QList<QUrl> folders;
};

// A regular file counts its size; a folder, a file that is gone, anything
// that is not a local file and anything else (a FIFO, a socket) counts 0.
// May block for as long as a stalled mount does: never on the main thread.
Sizes measure(const QList<QUrl>& files);

}  // namespace ShelfSizes

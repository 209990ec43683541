#include "spices/Crimble/ShelfSizes.h"

#include <QFileInfo>

ShelfSizes::Sizes ShelfSizes::measure(const QList<QUrl>& files) {
  Sizes sizes;
  for (const QUrl& url : files) {
    if (!url.isLocalFile()) continue;
    const QFileInfo info(url.toLocalFile());
    if (info.isDir()) {
      sizes.folders.append(url);
    } else if (info.isFile()) {
      sizes.total += info.size();
    }
  }
  return sizes;
}

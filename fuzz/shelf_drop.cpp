// A drag's text/uri-list as another program offers it, taken onto the shelf,
// and each parked file offered out again.
#include "fuzz/FuzzInput.h"
#include "spices/Crimble/ShelfDrop.h"

#include <QSysInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QMimeData drag;
  drag.setData(QLatin1String(ShelfDrop::uriList), fuzz::bytes(data, size));
  const QString here = QSysInfo::machineHostName();
  for (const QUrl& file : ShelfDrop::localFiles(drag)) {
    fuzz::require(file.isLocalFile() && file.toLocalFile().startsWith(u'/'), "only local files, by full path");
    fuzz::require(file.host().isEmpty() || file.host().compare(u"localhost", Qt::CaseInsensitive) == 0 ||
                      file.host().compare(here, Qt::CaseInsensitive) == 0,
                  "no file of another machine");
    // What a tile offers must name the same file to whoever takes it.
    const QString offered = ShelfDrop::offer(file).value(QLatin1String(ShelfDrop::uriList)).toString();
    QMimeData out;
    out.setData(QLatin1String(ShelfDrop::uriList), offered.toUtf8());
    const QList<QUrl> back = ShelfDrop::localFiles(out);
    fuzz::require(back.size() == 1 && back.first().toLocalFile() == file.toLocalFile(),
                  "a file offered out is the same file");
  }
  return 0;
}

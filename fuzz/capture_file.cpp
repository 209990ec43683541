// What the screenshot program leaves in its file, taken back as a shot.
#include "fuzz/FuzzInput.h"
#include "spices/Lumbra/ProcessCaptureTool.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir(fuzz::scratchFolder());
  const QString file = dir.filePath(QStringLiteral("shot.png"));
  fuzz::writeFile(file, fuzz::bytes(data, size));
  const QImage image = takeShot(file);
  fuzz::require(!QFileInfo::exists(file), "the shot's file is gone");
  if (!image.isNull()) fuzz::require(image.width() > 0 && image.height() > 0, "a picture has pixels");
  return 0;
}

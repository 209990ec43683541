// What the screenshot program leaves in its file, taken back as a shot.
#include "fuzz/FuzzInput.h"
#include "spices/Lumbra/linux/ProcessCaptureTool.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir(fuzz::scratchFolder());
  const QString file = dir.filePath(QStringLiteral("shot.png"));
  fuzz::writeFile(file, fuzz::bytes(data, size));
  const TakenShot shot = ProcessCaptureTool::takeShot(file);
  fuzz::require(!QFileInfo::exists(file), "the shot's file is gone");
  if (!shot.image.isNull()) fuzz::require(shot.image.width() > 0 && shot.image.height() > 0, "a picture has pixels");
  fuzz::require(shot.image.isNull() != shot.problem.isEmpty(), "a file there is a picture or says why not");
  return 0;
}

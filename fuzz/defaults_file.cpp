// The settings file as the user's disk holds it, loaded, written back and
// loaded again.
#include "fuzz/FuzzInput.h"
#include "kit/Defaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir(fuzz::scratchFolder());
  const QString path = dir.filePath(QStringLiteral("defaults.json"));
  const QByteArray content = fuzz::bytes(data, size);
  fuzz::writeFile(path, content);

  JsonFileDefaults loaded(path);
  if (!loaded.setAsidePath().isEmpty()) {
    // What could not be read is kept as it was, for the user.
    fuzz::require(loaded.keys().isEmpty(), "an unreadable file gives an empty store");
    fuzz::require(read(loaded.setAsidePath()) == content, "an unreadable file is set aside whole");
  } else {
    for (const QString& key : loaded.keys()) {
      fuzz::require(Defaults::isStorable(loaded.object(key)), "only storable values are loaded");
    }
    // A change writes everything back; what was read must read the same again.
    loaded.setBool(QStringLiteral("fuzz.touched"), true);
    JsonFileDefaults again(path);
    fuzz::require(again.keys() == loaded.keys(), "every key survives a write");
    for (const QString& key : loaded.keys()) {
      fuzz::require(again.object(key) == loaded.object(key), "every value survives a write");
    }
  }
  for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(name));
  return 0;
}

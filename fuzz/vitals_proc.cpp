// The processor gauge's procfs reader over a stand-in /proc.
//   input: stat \0 stat read next \0 meminfo [\0 physical memory in bytes]
#include "fuzz/FuzzInput.h"
#include "spices/Pellow/Vitals.h"

#include <QTemporaryDir>

namespace {

void checkReading(const Vitals& v) {
  fuzz::require(v.cpu >= 0 && v.cpu <= 1, "the busy share is a fraction");
  fuzz::require(v.memoryPressure >= 0 && v.memoryPressure <= 1, "the pressure is a fraction");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir proc(fuzz::scratchFolder());
  const QList<QByteArray> parts = fuzz::parts(data, size);
  const auto part = [&parts](qsizetype i) { return i < parts.size() ? parts[i] : QByteArray(); };
  const quint64 physical = part(3).toULongLong();  // 0, unknown, unless a number

  fuzz::writeFile(proc.filePath(QStringLiteral("stat")), part(0));
  fuzz::writeFile(proc.filePath(QStringLiteral("meminfo")), part(2));
  VitalsReader reader(proc.path(), [physical] { return physical; });
  checkReading(reader.read());
  fuzz::writeFile(proc.filePath(QStringLiteral("stat")), part(1));
  checkReading(reader.read());
  return 0;
}

// The battery watch's sysfs reader over a stand-in /sys/class/power_supply,
// and what the battery reader makes of it.
//   input: supply/attribute=content \0 supply/attribute=content ...
#include "fuzz/FuzzInput.h"
#include "spices/Hesk/BatteryReader.h"
#include "spices/Hesk/linux/SysfsBattery.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Supply and attribute names the kernel could give: no path tricks.
bool isName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,24}$"));
  return pattern.match(name).hasMatch();
}

void build(const QString& root, const QList<QByteArray>& records) {
  for (const QByteArray& record : records) {
    const qsizetype slash = record.indexOf('/');
    const qsizetype equals = record.indexOf('=', slash + 1);
    if (slash < 0 || equals < 0) continue;
    const QString supply = QString::fromLatin1(record.left(slash));
    const QString attribute = QString::fromLatin1(record.mid(slash + 1, equals - slash - 1));
    if (!isName(supply) || !isName(attribute)) continue;
    if (!QDir(root).mkpath(supply)) std::abort();
    fuzz::writeFile(root + u'/' + supply + u'/' + attribute, record.mid(equals + 1));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir(fuzz::scratchFolder());
  const QString root = dir.filePath(QStringLiteral("power_supply"));
  QDir(root).removeRecursively();
  QDir().mkpath(root);
  build(root, fuzz::parts(data, size));

  SysfsBattery sysfs(root);
  const std::optional<QVariantMap> battery = sysfs.smartBattery();
  const QVariantList sources = sysfs.powerSources();
  fuzz::require(battery.has_value() == !sources.isEmpty(), "both dictionaries, or neither");
  const std::optional<Charge> charge = BatteryReader(sysfs).read();
  fuzz::require(charge.has_value() == battery.has_value(), "a reading exactly when there is a battery");
  if (!charge) return 0;
  if (charge->minutesRemaining) fuzz::require(*charge->minutesRemaining >= 1, "an estimate of a minute or more");
  fuzz::require(charge->temperature >= 0 && charge->temperature <= 100, "a temperature a battery can have");
  fuzz::require(charge->voltage >= 0 && charge->voltage <= 100, "a voltage a battery can have");
  fuzz::require(std::abs(charge->amperage) <= 100, "a current a battery can carry");
  fuzz::require(charge->cycleCount >= 0 && charge->cycleCount <= BatteryReader::maxCycles, "a count of cycles");
  for (const qint64 mAh : {charge->designCapacity, charge->maxCapacity})
    fuzz::require(mAh >= 0 && mAh <= BatteryReader::maxMilliampHours, "a capacity a battery can have");
  return 0;
}

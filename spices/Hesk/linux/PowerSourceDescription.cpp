#include "spices/Hesk/linux/PowerSourceDescription.h"

#include <cmath>

namespace {

constexpr double dayMinutes = 24 * 60;

void putMinutes(QVariantMap& map, const char* key, std::optional<double> minutes, double limit) {
  if (!minutes || !std::isfinite(*minutes) || *minutes < 0 || *minutes > limit) return;
  const qint64 whole = std::llround(*minutes);
  if (whole >= 1) map.insert(QLatin1String(key), whole);
}

}  // namespace

QVariantMap PowerSourceDescription::toMap() const {
  QVariantMap map{
      {QStringLiteral("Type"), QStringLiteral("InternalBattery")},
      {QStringLiteral("Is Charging"), isCharging},
      {QStringLiteral("Power Source State"), onMains ? QStringLiteral("AC Power") : QStringLiteral("Battery Power")},
  };
  if (percent) {
    map.insert(QStringLiteral("Current Capacity"), *percent);
    map.insert(QStringLiteral("Max Capacity"), qint64(100));
  }
  putMinutes(map, "Time to Full Charge", minutesToFull, dayMinutes);
  putMinutes(map, "Time to Empty", minutesToEmpty, 10 * dayMinutes);
  return map;
}

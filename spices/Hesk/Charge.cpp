#include "spices/Hesk/Charge.h"

#include <algorithm>

namespace {

QVariant orUndefined(const std::optional<qint64>& value) { return value ? QVariant::fromValue(*value) : QVariant(); }

}  // namespace

double Charge::health() const {
  if (designCapacity < 1) return 0;
  return std::min(double(maxCapacity) / double(designCapacity), 1.0);
}

bool Charge::isHealthy() const { return condition == QLatin1String("Normal") && health() > 0.79; }

QVariant Charge::minutesRemainingValue() const { return orUndefined(minutesRemaining); }
QVariant Charge::adapterWattsValue() const { return orUndefined(adapterWatts); }

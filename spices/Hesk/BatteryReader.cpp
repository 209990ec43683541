#include "spices/Hesk/BatteryReader.h"

#include <limits>

namespace {

// A lookup succeeds only when the key is there and its value has that kind.
std::optional<qint64> integer(const QVariantMap& map, const char* key) {
  const QVariant v = map.value(QLatin1String(key));
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
      return v.toLongLong();
    case QMetaType::ULongLong:
      if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max())) return std::nullopt;
      return v.toLongLong();
    default:
      return std::nullopt;
  }
}

std::optional<bool> boolean(const QVariantMap& map, const char* key) {
  const QVariant v = map.value(QLatin1String(key));
  if (v.typeId() != QMetaType::Bool) return std::nullopt;
  return v.toBool();
}

std::optional<QString> text(const QVariantMap& map, const char* key) {
  const QVariant v = map.value(QLatin1String(key));
  if (v.typeId() != QMetaType::QString) return std::nullopt;
  return v.toString();
}

std::optional<QVariantMap> dictionary(const QVariant& v) {
  if (v.typeId() != QMetaType::QVariantMap) return std::nullopt;
  return v.toMap();
}

std::optional<QVariantMap> dictionary(const QVariantMap& map, const char* key) {
  return dictionary(map.value(QLatin1String(key)));
}

// A figure outside what a battery can report is no reading, like a missing one.
std::optional<qint64> within(std::optional<qint64> value, qint64 low, qint64 high) {
  if (value && (*value < low || *value > high)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Charge> BatteryReader::read(std::stop_token stop) const {
  Charge reading;
  const bool fromBattery = readSmartBattery(reading, stop);
  const bool fromSources = readPowerSources(reading, stop);
  if (!fromBattery && !fromSources) return std::nullopt;
  return reading;
}

bool BatteryReader::readSmartBattery(Charge& into, std::stop_token stop) const {
  const std::optional<QVariantMap> entry = source_->smartBattery(stop);
  if (!entry) return false;
  const QVariantMap& top = *entry;
  const QVariantMap data = dictionary(top, "BatteryData").value_or(QVariantMap());
  const auto number = [&](const char* key) {
    const auto nested = integer(data, key);
    return nested ? nested : integer(top, key);
  };
  const auto capacity = [](std::optional<qint64> mAh) { return within(mAh, 0, maxMilliampHours); };

  into.cycleCount = within(number("CycleCount"), 0, maxCycles).value_or(0);
  into.designCapacity = capacity(number("DesignCapacity")).value_or(0);
  if (const auto nominal = capacity(number("NominalChargeCapacity"))) {
    into.maxCapacity = *nominal;
  } else if (const auto full = capacity(number("FullChargeCapacity"))) {
    into.maxCapacity = *full;
  } else if (const auto max = capacity(integer(top, "MaxCapacity")); max && into.designCapacity >= 1) {
    into.maxCapacity = *max;
  } else {
    into.maxCapacity = 0;
  }

  if (const auto mV = within(integer(top, "Voltage"), 0, maxMillivolts)) into.voltage = double(*mV) / 1000;
  if (auto mA = integer(top, "Amperage")) {
    // Delivered as an unsigned 32-bit count of a signed value.
    if (*mA > 2147483647) *mA -= 4294967296;
    if (within(mA, -maxMilliamps, maxMilliamps)) into.amperage = double(*mA) / 1000;
  }
  if (const auto centi = within(integer(top, "Temperature"), 1, maxCentidegrees)) {
    into.temperature = double(*centi) / 100;
  }
  if (const auto adapter = dictionary(top, "AdapterDetails")) {
    if (const auto watts = integer(*adapter, "Watts"); watts && *watts >= 1) into.adapterWatts = *watts;
  }
  if (const auto failure = integer(top, "PermanentFailureStatus"); failure && *failure != 0) {
    into.condition = QStringLiteral("Service Recommended");
  }
  return true;
}

bool BatteryReader::readPowerSources(Charge& into, std::stop_token stop) const {
  const QVariantList sources = source_->powerSources(stop);
  for (const QVariant& source : sources) {
    const auto description = dictionary(source);
    if (!description || text(*description, "Type") != QLatin1String("InternalBattery")) continue;
    const QVariantMap& d = *description;

    const auto current = integer(d, "Current Capacity");
    const auto max = integer(d, "Max Capacity");
    if (current && max && *max >= 1) into.percent = double(*current) / double(*max);
    into.isCharging = boolean(d, "Is Charging").value_or(false);
    into.isPluggedIn = text(d, "Power Source State") == QLatin1String("AC Power");
    // A negative value means the system is still estimating.
    const auto minutes = integer(d, into.isCharging ? "Time to Full Charge" : "Time to Empty");
    if (minutes && *minutes >= 1) into.minutesRemaining = *minutes;
    if (const auto condition = text(d, "BatteryHealthCondition"); condition && !condition->isEmpty()) {
      into.condition = *condition;
    }
    return true;
  }
  return false;
}

#include "spices/Hesk/SysfsBattery.h"

#include "spices/Hesk/PowerSourceDescription.h"

#include <QDir>
#include <QFile>
#include <QtNumeric>

#include <cmath>

namespace {

// An attribute without the newline the kernel ends it with; nothing when the
// file cannot be read.
std::optional<QByteArray> attribute(const QString& supply, const char* name) {
  QFile file(supply + u'/' + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.read(256).trimmed();
}

std::optional<qint64> number(const QString& supply, const char* name) {
  const auto text = attribute(supply, name);
  if (!text) return std::nullopt;
  bool ok = false;
  const qint64 value = text->toLongLong(&ok);
  if (!ok) return std::nullopt;
  return value;
}

// A count or capacity: a negative one is no reading at all.
std::optional<qint64> amount(const QString& supply, const char* name) {
  const auto value = number(supply, name);
  if (value && *value < 0) return std::nullopt;
  return value;
}

// A divisor.
std::optional<qint64> positive(const QString& supply, const char* name) {
  const auto value = number(supply, name);
  if (value && *value <= 0) return std::nullopt;
  return value;
}

struct Supply {
  QString path;
  QByteArray type;
};

// The machine's own supplies, by name.
QList<Supply> machineSupplies(const QString& root) {
  QList<Supply> out;
  const QDir dir(root);
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QString path = dir.filePath(name);
    if (attribute(path, "scope") == "Device") continue;
    out.append({path, attribute(path, "type").value_or(QByteArray())});
  }
  return out;
}

// An empty bay (present 0) has a folder but no battery in it.
std::optional<QString> batteryIn(const QList<Supply>& supplies) {
  for (const Supply& s : supplies) {
    if (s.type == "Battery" && number(s.path, "present") != 0) return s.path;
  }
  return std::nullopt;
}

// From current_now, or from power_now over voltage_now. Unsigned: drivers
// disagree on the sign, so the caller takes it from the status.
std::optional<qint64> milliamps(const QString& battery, std::optional<qint64> microvolts) {
  if (const auto uA = number(battery, "current_now")) return std::llround(std::abs(double(*uA)) / 1000);
  const auto uW = number(battery, "power_now");
  if (uW && microvolts) return std::llround(std::abs(double(*uW)) * 1000 / double(*microvolts));
  return std::nullopt;
}

}  // namespace

std::optional<QVariantMap> SysfsBattery::smartBattery() {
  const auto battery = batteryIn(machineSupplies(root_));
  if (!battery) return std::nullopt;
  const QString& b = *battery;
  QVariantMap entry;
  const auto put = [&](const char* key, std::optional<qint64> value) {
    if (value) entry.insert(QLatin1String(key), *value);
  };

  put("CycleCount", amount(b, "cycle_count"));
  // Charge-based drivers give µAh; energy-based ones µWh, turned into mAh at
  // the minimum design voltage, the same divisor for design and full.
  const auto designMicrovolts = positive(b, "voltage_min_design");
  const auto mAh = [&](const char* charge, const char* energy) -> std::optional<qint64> {
    if (const auto uAh = amount(b, charge)) return std::llround(double(*uAh) / 1000);
    const auto uWh = amount(b, energy);
    if (uWh && designMicrovolts) return std::llround(double(*uWh) * 1000 / double(*designMicrovolts));
    return std::nullopt;
  };
  put("DesignCapacity", mAh("charge_full_design", "energy_full_design"));
  put("FullChargeCapacity", mAh("charge_full", "energy_full"));

  const auto uV = positive(b, "voltage_now");
  if (uV) put("Voltage", std::llround(double(*uV) / 1000));
  if (const auto mA = milliamps(b, uV)) put("Amperage", attribute(b, "status") == "Discharging" ? -*mA : *mA);
  // In hundredths; tenths too large for that are no reading.
  qint64 centi = 0;
  if (const auto tenths = number(b, "temp"); tenths && !qMulOverflow(*tenths, qint64(10), &centi))
    put("Temperature", centi);
  // Warm, Cool, Hot, Cold and Overheat pass; these two mean the battery failed.
  const auto health = attribute(b, "health");
  if (health == "Dead" || health == "Unspecified failure") put("PermanentFailureStatus", 1);
  return entry;
}

QVariantList SysfsBattery::powerSources() {
  const QList<Supply> supplies = machineSupplies(root_);
  const auto battery = batteryIn(supplies);
  if (!battery) return {};
  const QString& b = *battery;

  PowerSourceDescription d;
  d.percent = amount(b, "capacity");
  const auto status = attribute(b, "status");
  d.isCharging = status == "Charging";
  for (const Supply& s : supplies) {
    if ((s.type == "Mains" || s.type == "USB") && number(s.path, "online") == 1) d.onMains = true;
  }

  // The rate in energy units (µW against µWh) or in charge units (µA against
  // µAh); its sign is the driver's whim, the status says the direction.
  auto now = amount(b, "energy_now");
  auto rate = number(b, "power_now");
  auto full = amount(b, "energy_full");
  if (!now || !rate) {
    now = amount(b, "charge_now");
    rate = number(b, "current_now");
    full = amount(b, "charge_full");
  }
  if (now && rate && *rate != 0) {
    const double perHour = std::abs(double(*rate));
    if (status == "Discharging") d.minutesToEmpty = double(*now) / perHour * 60;
    if (status == "Charging" && full) d.minutesToFull = double(*full - *now) / perHour * 60;
  }
  return {d.toMap()};
}

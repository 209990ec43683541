#include "spices/Hesk/linux/SysfsBattery.h"

#include "spices/Hesk/linux/PowerSourceDescription.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QtNumeric>

#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// More than any attribute the reader takes holds.
constexpr qsizetype attributeLimit = 256;

// Opened without following a link and without waiting: a FIFO opens at once
// and is then turned down, like anything else that is not a regular file.
std::optional<QByteArray> readAttribute(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> text;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    QByteArray buffer(attributeLimit, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < attributeLimit) {
      const ssize_t n = ::read(fd, buffer.data() + got, size_t(attributeLimit - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
    }
    buffer.truncate(got);
    text = buffer.trimmed();
  }
  ::close(fd);
  return text;
}

// One reading's look at the supplies; once `stop` fires every attribute
// reads as missing, so the reading ends at once.
class Look {
 public:
  explicit Look(std::stop_token stop) : stop_(std::move(stop)) {}

  // An attribute without the newline the kernel ends it with; nothing when
  // the file cannot be read.
  std::optional<QByteArray> attribute(const QString& supply, const char* name) const {
    if (stop_.stop_requested()) return std::nullopt;
    return readAttribute(supply + u'/' + QLatin1String(name));
  }

  std::optional<qint64> number(const QString& supply, const char* name) const {
    const auto text = attribute(supply, name);
    if (!text) return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
  }

  // A count or capacity: a negative one is no reading at all.
  std::optional<qint64> amount(const QString& supply, const char* name) const {
    const auto value = number(supply, name);
    if (value && *value < 0) return std::nullopt;
    return value;
  }

  // A divisor.
  std::optional<qint64> positive(const QString& supply, const char* name) const {
    const auto value = number(supply, name);
    if (value && *value <= 0) return std::nullopt;
    return value;
  }

  struct Supply {
    QString path;
    QByteArray type;
  };

  // The machine's own supplies, by name.
  QList<Supply> machineSupplies(const QString& root) const {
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
  std::optional<QString> batteryIn(const QList<Supply>& supplies) const {
    for (const Supply& s : supplies) {
      if (s.type == "Battery" && number(s.path, "present") != 0) return s.path;
    }
    return std::nullopt;
  }

  // From current_now, or from power_now over voltage_now. Unsigned: drivers
  // disagree on the sign, so the caller takes it from the status.
  std::optional<qint64> milliamps(const QString& battery, std::optional<qint64> microvolts) const {
    if (const auto uA = number(battery, "current_now")) return std::llround(std::abs(double(*uA)) / 1000);
    const auto uW = number(battery, "power_now");
    if (uW && microvolts) return std::llround(std::abs(double(*uW)) * 1000 / double(*microvolts));
    return std::nullopt;
  }

 private:
  std::stop_token stop_;
};

}  // namespace

std::optional<QVariantMap> SysfsBattery::smartBattery(std::stop_token stop) {
  const Look look(std::move(stop));
  const auto battery = look.batteryIn(look.machineSupplies(root_));
  if (!battery) return std::nullopt;
  const QString& b = *battery;
  QVariantMap entry;
  const auto put = [&](const char* key, std::optional<qint64> value) {
    if (value) entry.insert(QLatin1String(key), *value);
  };

  put("CycleCount", look.amount(b, "cycle_count"));
  // Charge-based drivers give µAh; energy-based ones µWh, turned into mAh at
  // the minimum design voltage, the same divisor for design and full.
  const auto designMicrovolts = look.positive(b, "voltage_min_design");
  const auto mAh = [&](const char* charge, const char* energy) -> std::optional<qint64> {
    if (const auto uAh = look.amount(b, charge)) return std::llround(double(*uAh) / 1000);
    const auto uWh = look.amount(b, energy);
    if (uWh && designMicrovolts) return std::llround(double(*uWh) * 1000 / double(*designMicrovolts));
    return std::nullopt;
  };
  put("DesignCapacity", mAh("charge_full_design", "energy_full_design"));
  put("FullChargeCapacity", mAh("charge_full", "energy_full"));

  const auto uV = look.positive(b, "voltage_now");
  if (uV) put("Voltage", std::llround(double(*uV) / 1000));
  if (const auto mA = look.milliamps(b, uV)) put("Amperage", look.attribute(b, "status") == "Discharging" ? -*mA : *mA);
  // In hundredths; tenths too large for that are no reading.
  qint64 centi = 0;
  if (const auto tenths = look.number(b, "temp"); tenths && !qMulOverflow(*tenths, qint64(10), &centi))
    put("Temperature", centi);
  // Warm, Cool, Hot, Cold and Overheat pass; these two mean the battery failed.
  const auto health = look.attribute(b, "health");
  if (health == "Dead" || health == "Unspecified failure") put("PermanentFailureStatus", 1);
  return entry;
}

QVariantList SysfsBattery::powerSources(std::stop_token stop) {
  const Look look(std::move(stop));
  const QList<Look::Supply> supplies = look.machineSupplies(root_);
  const auto battery = look.batteryIn(supplies);
  if (!battery) return {};
  const QString& b = *battery;

  PowerSourceDescription d;
  d.percent = look.amount(b, "capacity");
  const auto status = look.attribute(b, "status");
  d.isCharging = status == "Charging";
  for (const Look::Supply& s : supplies) {
    if ((s.type == "Mains" || s.type == "USB") && look.number(s.path, "online") == 1) d.onMains = true;
  }

  // The rate in energy units (µW against µWh) or in charge units (µA against
  // µAh); its sign is the driver's whim, the status says the direction.
  auto now = look.amount(b, "energy_now");
  auto rate = look.number(b, "power_now");
  auto full = look.amount(b, "energy_full");
  if (!now || !rate) {
    now = look.amount(b, "charge_now");
    rate = look.number(b, "current_now");
    full = look.amount(b, "charge_full");
  }
  if (now && rate && *rate != 0) {
    const double perHour = std::abs(double(*rate));
    if (status == "Discharging") d.minutesToEmpty = double(*now) / perHour * 60;
    if (status == "Charging" && full) d.minutesToFull = double(*full - *now) / perHour * 60;
  }
  return {d.toMap()};
}

// The power-source description both Linux battery sources make, and what the
// battery reader takes from it.
//   input: percent charging mains minutes-to-full minutes-to-empty
//   (blank-separated; "-" for none; numbers as text: nan, inf, 1e300 ...)
#include "fuzz/FuzzInput.h"
#include "spices/Hesk/BatteryReader.h"
#include "spices/Hesk/linux/PowerSourceDescription.h"

namespace {

// Hands the reader one description and no battery entry.
class OneDescription final : public BatterySource {
 public:
  explicit OneDescription(QVariantMap description) : description_(std::move(description)) {}
  std::optional<QVariantMap> smartBattery(std::stop_token) override { return std::nullopt; }
  QVariantList powerSources(std::stop_token) override { return {description_}; }

 private:
  QVariantMap description_;
};

std::optional<double> number(const QByteArray& field) {
  bool ok = false;
  const double value = field.toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> fields = fuzz::bytes(data, size).simplified().split(' ');
  const auto field = [&fields](qsizetype i) { return i < fields.size() ? fields[i] : QByteArray(); };
  PowerSourceDescription d;
  bool ok = false;
  if (const qint64 percent = field(0).toLongLong(&ok); ok) d.percent = percent;
  d.isCharging = field(1) == "1";
  d.onMains = field(2) == "1";
  d.minutesToFull = number(field(3));
  d.minutesToEmpty = number(field(4));

  const QVariantMap map = d.toMap();
  for (const char* key : {"Time to Full Charge", "Time to Empty"}) {
    const QVariant minutes = map.value(QLatin1String(key));
    fuzz::require(!minutes.isValid() || minutes.toLongLong() >= 1, "an estimate of a minute or more");
  }
  OneDescription source(map);
  const std::optional<Charge> charge = BatteryReader(source).read();
  fuzz::require(charge.has_value(), "a description is a reading");
  fuzz::require(charge->isCharging == d.isCharging && charge->isPluggedIn == d.onMains, "the state as described");
  return 0;
}

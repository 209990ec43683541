// UPower's display device as the system bus may describe it, and what the
// battery reader makes of the description.
//   input: IsPresent Type Percentage State TimeToFull TimeToEmpty OnBattery
//   (blank-separated, each a type letter and its text: b bool, u uint32,
//   x int64, d double, s string; "-" leaves the property out)
#include "fuzz/FuzzInput.h"
#include "spices/Hesk/BatteryReader.h"
#include "spices/Hesk/linux/UPowerBattery.h"

namespace {

class Described final : public BatterySource {
 public:
  explicit Described(QVariantList sources) : sources_(std::move(sources)) {}
  std::optional<QVariantMap> smartBattery(std::stop_token) override { return std::nullopt; }
  QVariantList powerSources(std::stop_token) override { return sources_; }

 private:
  QVariantList sources_;
};

QVariant value(const QByteArray& field) {
  const QByteArray text = field.mid(1);
  switch (field.isEmpty() ? '-' : field[0]) {
    case 'b': return text == "1" || text == "true";
    case 'u': return text.toUInt();
    case 'x': return text.toLongLong();
    case 'd': return text.toDouble();
    case 's': return QString::fromUtf8(text);
    default: return {};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> fields = fuzz::bytes(data, size).simplified().split(' ');
  static const char* const names[] = {"IsPresent", "Type", "Percentage", "State", "TimeToFull", "TimeToEmpty"};
  QVariantMap device;
  for (qsizetype i = 0; i < qsizetype(std::size(names)) && i < fields.size(); ++i) {
    if (const QVariant v = value(fields[i]); v.isValid()) device.insert(QLatin1String(names[i]), v);
  }
  const bool onBattery = fields.size() > 6 && value(fields[6]).toBool();

  const QVariantList sources = UPowerBattery::describe(device, onBattery);
  fuzz::require(sources.size() <= 1, "one display device, one description at most");
  Described source(sources);
  const std::optional<Charge> charge = BatteryReader(source).read();
  fuzz::require(charge.has_value() == !sources.isEmpty(), "a reading exactly when a battery is described");
  if (!charge) return 0;
  fuzz::require(charge->isPluggedIn == !onBattery, "on mains unless on battery");
  if (charge->minutesRemaining) fuzz::require(*charge->minutesRemaining >= 1, "an estimate of a minute or more");
  fuzz::require(charge->percent >= 0 && charge->percent <= 1, "a charge between empty and full");
  return 0;
}

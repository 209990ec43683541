#include "spices/Hesk/UPowerBattery.h"

#include "spices/Hesk/PowerSourceDescription.h"

#include <QDBusAbstractInterface>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <cmath>

namespace {

const QString upowerService = QStringLiteral("org.freedesktop.UPower");

// The properties of one UPower object. A plain QDBusInterface would introspect
// the object first, a call without our timeout.
class Properties final : public QDBusAbstractInterface {
  Q_OBJECT
 public:
  Properties(const QString& path, const QDBusConnection& bus)
      : QDBusAbstractInterface(upowerService, path, "org.freedesktop.DBus.Properties", bus, nullptr) {
    setTimeout(UPowerBattery::timeoutMs);
  }
};

// UPower's device kinds and states.
constexpr uint kindBattery = 2;
constexpr uint stateCharging = 1;

std::optional<double> minutes(const QVariant& seconds) {
  bool ok = false;
  const qlonglong s = seconds.toLongLong(&ok);
  if (!ok || s <= 0) return std::nullopt;  // 0: unknown
  return double(s) / 60;
}

}  // namespace

std::optional<QVariantList> UPowerBattery::powerSources() const {
  const QDBusConnection bus = bus_.get();
  if (!bus.isConnected()) return std::nullopt;
  // Without an owner of the name, UPower does not run: it is not started for us.
  Properties device(QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"), bus);
  if (!device.isValid()) return std::nullopt;
  Properties daemon(QStringLiteral("/org/freedesktop/UPower"), bus);
  // Both asked at once, so the two waits overlap.
  QDBusPendingReply<QVariantMap> all =
      device.asyncCall(QStringLiteral("GetAll"), QStringLiteral("org.freedesktop.UPower.Device"));
  QDBusPendingReply<QDBusVariant> onBattery =
      daemon.asyncCall(QStringLiteral("Get"), upowerService, QStringLiteral("OnBattery"));
  all.waitForFinished();
  onBattery.waitForFinished();
  if (all.isError() || onBattery.isError()) return std::nullopt;

  return describe(all.value(), onBattery.value().variant().toBool());
}

QVariantList UPowerBattery::describe(const QVariantMap& p, bool onBattery) {
  // The display device exists on machines without a battery too.
  if (!p.value(QStringLiteral("IsPresent")).toBool() || p.value(QStringLiteral("Type")).toUInt() != kindBattery) {
    return {};
  }
  PowerSourceDescription d;
  bool ok = false;
  const double percentage = p.value(QStringLiteral("Percentage")).toDouble(&ok);
  // Whole, as the desktop shows it. Anything beyond 0…100 is no reading (and
  // far beyond, it would round to no number at all).
  if (ok && percentage >= 0 && percentage <= 100) d.percent = std::llround(percentage);
  d.isCharging = p.value(QStringLiteral("State")).toUInt() == stateCharging;
  d.onMains = !onBattery;
  d.minutesToFull = minutes(p.value(QStringLiteral("TimeToFull")));
  d.minutesToEmpty = minutes(p.value(QStringLiteral("TimeToEmpty")));
  return {d.toMap()};
}

#include "UPowerBattery.moc"

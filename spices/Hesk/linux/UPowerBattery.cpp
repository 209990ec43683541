#include "spices/Hesk/linux/UPowerBattery.h"

#include "spices/Hesk/linux/PowerSourceDescription.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <cmath>

namespace {

const QString upowerService = QStringLiteral("org.freedesktop.UPower");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");

// A property call of our own rather than an interface object, which would
// first ask the bus who owns the name. Never one that starts UPower: where it
// does not run, the bus says so at once.
QDBusPendingCall ask(const QDBusConnection& bus, const QString& path, const QString& method,
                     const QVariantList& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(upowerService, path, properties, method);
  message.setArguments(arguments);
  message.setAutoStartService(false);
  return bus.asyncCall(message, UPowerBattery::timeoutMs);
}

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

std::optional<QVariantList> UPowerBattery::powerSources(std::stop_token stop) {
  if (stop.stop_requested()) return std::nullopt;
  const QDBusConnection bus = bus_.get();
  if (!bus.isConnected()) return std::nullopt;
  // Both asked at once, so the two waits overlap: at most one timeout.
  QDBusPendingReply<QVariantMap> all = ask(bus, QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"),
                                           QStringLiteral("GetAll"), {QStringLiteral("org.freedesktop.UPower.Device")});
  QDBusPendingReply<QDBusVariant> onBattery =
      ask(bus, QStringLiteral("/org/freedesktop/UPower"), QStringLiteral("Get"), {upowerService, QStringLiteral("OnBattery")});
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

#include "platform/linux/PortalColourScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settings = QStringLiteral("org.freedesktop.portal.Settings");
const QString group = QStringLiteral("org.freedesktop.appearance");
const QString key = QStringLiteral("color-scheme");
}  // namespace

PortalColourScheme::PortalColourScheme(QObject* parent) : QObject(parent) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  bus.connect(service, path, settings, QStringLiteral("SettingChanged"), this,
              SLOT(settingChanged(QString, QString, QDBusVariant)));
  QDBusMessage read = QDBusMessage::createMethodCall(service, path, settings, QStringLiteral("Read"));
  read << group << key;
  // Asked, not awaited: a portal that is slow to start must not hold up ours.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) take(reply.arguments().first());
  });
}

void PortalColourScheme::settingChanged(const QString& changedGroup, const QString& changedKey,
                                        const QDBusVariant& value) {
  if (changedGroup == group && changedKey == key) take(value.variant());
}

void PortalColourScheme::take(QVariant value) {
  // Read answers with the value in one variant more than SettingChanged does.
  while (value.metaType() == QMetaType::fromType<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
  Scheme scheme = Scheme::Unknown;
  if (value.typeId() == QMetaType::UInt) {
    if (value.toUInt() == 1) scheme = Scheme::Dark;
    if (value.toUInt() == 2) scheme = Scheme::Light;
  }
  if (scheme == scheme_) return;
  scheme_ = scheme;
  emit changed();
}

#include "spices/Hesk/testing/PrivateSystemBus.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

// Debian's own interpreter: python3-dbusmock is installed for it.
const QString python = QStringLiteral("/usr/bin/python3");

constexpr int startMs = 10000;

void stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(startMs)) {
    process.kill();
    process.waitForFinished();
  }
}

}  // namespace

PrivateSystemBus::PrivateSystemBus() {
  const QString config = dir_.filePath(QStringLiteral("system.conf"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                 .arg(dir_.path())
                 .toUtf8());
  file.close();

  daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                                QStringLiteral("--print-address=1")});
  QByteArray printed;
  while (!printed.contains('\n') && daemon_.waitForReadyRead(startMs)) printed += daemon_.readAllStandardOutput();
  address_ = QString::fromUtf8(printed).trimmed();
  if (address_.isEmpty()) return;
  connectionName_ = QStringLiteral("orvik-private-system-bus");
  QDBusConnection::connectToBus(address_, connectionName_);
}

PrivateSystemBus::~PrivateSystemBus() {
  if (upower_) stop(*upower_);
  if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
  stop(daemon_);
}

bool PrivateSystemBus::startUPowerMock() {
  return startOwner({QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                     QStringLiteral("--template"), QStringLiteral("upower")});
}

bool PrivateSystemBus::startHungUPower() {
  // No main loop runs, so calls queue up unanswered.
  return startOwner({QStringLiteral("-c"), QStringLiteral("import dbus, time\n"
                                                          "dbus.SystemBus().request_name('%1')\n"
                                                          "time.sleep(3600)\n")
                                               .arg(QLatin1String(upowerName))});
}

bool PrivateSystemBus::stopUPower() {
  if (upower_) stop(*upower_);
  upower_.reset();
  return waitForOwner(false);
}

bool PrivateSystemBus::startOwner(const QStringList& arguments) {
  if (!isRunning() || !stopUPower()) return false;
  upower_ = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address_);
  upower_->setProcessEnvironment(env);
  upower_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  upower_->setStandardOutputFile(QProcess::nullDevice());
  upower_->start(python, arguments);
  return waitForOwner(true);
}

bool PrivateSystemBus::waitForOwner(bool owned) const {
  const QDeadlineTimer deadline(startMs);
  while (connection().interface()->isServiceRegistered(QLatin1String(upowerName)).value() != owned) {
    if (deadline.hasExpired() || (owned && upower_->state() == QProcess::NotRunning)) return false;
    QThread::msleep(10);
  }
  return true;
}

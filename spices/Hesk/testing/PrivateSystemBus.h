#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

// A dbus-daemon of the test's own, configured as a system bus that starts no
// services; the programs it runs find it through DBUS_SYSTEM_BUS_ADDRESS.
// Everything it started stops with it.
class PrivateSystemBus {
 public:
  static constexpr const char* upowerName = "org.freedesktop.UPower";

  PrivateSystemBus();
  ~PrivateSystemBus();
  PrivateSystemBus(const PrivateSystemBus&) = delete;
  PrivateSystemBus& operator=(const PrivateSystemBus&) = delete;

  bool isRunning() const { return connection().isConnected(); }
  QDBusConnection connection() const { return QDBusConnection(connectionName_); }
  // For DBUS_SYSTEM_BUS_ADDRESS, which libdbus reads when a program first
  // asks for the system bus.
  QString address() const { return address_; }

  // python3-dbusmock's upower template, with a display device of no battery.
  bool startUPowerMock();
  // Something that owns UPower's name and never answers a call.
  bool startHungUPower();
  // Stops whatever owns UPower's name and waits until the name is free.
  bool stopUPower();

 private:
  bool startOwner(const QStringList& arguments);
  bool waitForOwner(bool owned) const;

  QTemporaryDir dir_;
  QProcess daemon_;
  QString address_;
  QString connectionName_;
  std::unique_ptr<QProcess> upower_;
};

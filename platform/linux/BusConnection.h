#pragma once

#include <QDBusConnection>
#include <QString>

// A connection to a message bus that comes back with the bus. Qt never makes
// a lost connection again (the bus's daemon restarted, the session bus was
// replaced), so this connects anew on the first use after the loss.
class BusConnection {
 public:
  // The user's session bus and the system bus, from their usual addresses
  // ($DBUS_SESSION_BUS_ADDRESS, $DBUS_SYSTEM_BUS_ADDRESS), connected on first use.
  static BusConnection session();
  static BusConnection system();
  // The bus at `address` (a test's own).
  static BusConnection at(const QString& address);
  // Just this connection, never made again.
  BusConnection(QDBusConnection fixed);  // NOLINT: implicit, as a connection is one

  // The connection, connected now unless the bus is down.
  QDBusConnection get();

 private:
  enum class Kind { Fixed, Session, System, Address };
  BusConnection(Kind kind, QString address);

  Kind kind_;
  QString address_;
  QString name_;
};

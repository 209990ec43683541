#include "platform/linux/BusConnection.h"

#include <QUuid>

namespace {

// Qt keeps named connections for the whole process: each of ours needs a name
// no other holds.
QString freshName() { return QStringLiteral("orvik-bus-") + QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace

BusConnection::BusConnection(Kind kind, QString address)
    : kind_(kind), address_(std::move(address)), name_(freshName()) {}

BusConnection::BusConnection(QDBusConnection fixed) : kind_(Kind::Fixed), name_(fixed.name()) {}

BusConnection BusConnection::session() { return BusConnection(Kind::Session, {}); }
BusConnection BusConnection::system() { return BusConnection(Kind::System, {}); }
BusConnection BusConnection::at(const QString& address) { return BusConnection(Kind::Address, address); }

QDBusConnection BusConnection::get() {
  QDBusConnection held(name_);
  if (held.isConnected() || kind_ == Kind::Fixed) return held;
  // A connection to a bus that is gone stays disconnected: drop it and dial
  // again. Where nothing listens, that fails at once.
  QDBusConnection::disconnectFromBus(name_);
  switch (kind_) {
    case Kind::Session:
      return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_);
    case Kind::System:
      return QDBusConnection::connectToBus(QDBusConnection::SystemBus, name_);
    default:
      return QDBusConnection::connectToBus(address_, name_);
  }
}

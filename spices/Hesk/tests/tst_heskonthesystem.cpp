#include "kit/testing/ManualClock.h"
#include "spices/Hesk/HeskSpice.h"
#include "spices/Hesk/linux/LinuxBatterySource.h"
#include "spices/Hesk/testing/PrivateSystemBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

#include <memory>

// The spice with the source the program gives it: this machine's sysfs, and
// a private bus that the program takes for the system bus.
class TestHeskOnTheSystem : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    bus_ = std::make_unique<PrivateSystemBus>();
    QVERIFY2(bus_->isRunning(), "no private bus: is dbus-daemon installed?");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus_->address().toUtf8());
  }
  void cleanupTestCase() { bus_.reset(); }

  // A spice that is off must cost nothing, an open bus connection included.
  void theBusIsDialledAtTheFirstReading() {
    const int before = clients();
    HeskSpice spice(context_, std::make_unique<LinuxBatterySource>());
    QCOMPARE(clients(), before);
    steep(spice);
    QCOMPARE(clients(), before + 1);
    // Without UPower, sysfs alone: a machine without a battery (as these
    // are) shows the empty state, and nothing fails.
    const bool battery = SysfsBattery().smartBattery().has_value();
    QCOMPARE(spice.hasBattery(), battery);
    QCOMPARE(spice.charge().has_value(), battery);
    spice.rest();
    steep(spice);
    QCOMPARE(clients(), before + 1);
    spice.rest();
  }

  void upowersBatteryReachesTheViews() {
    QVERIFY(bus_->startUPowerMock());
    QDBusMessage setup = QDBusMessage::createMethodCall(PrivateSystemBus::upowerName, "/org/freedesktop/UPower",
                                                        "org.freedesktop.DBus.Mock", "SetupDisplayDevice");
    setup.setArguments({2u, 2u, 57.0, 0.0, 0.0, 0.0, qint64(5400), qint64(0), true, QString(), 1u});
    QCOMPARE(bus_->connection().call(setup).type(), QDBusMessage::ReplyMessage);
    HeskSpice spice(context_, std::make_unique<LinuxBatterySource>());
    steep(spice);
    QVERIFY(spice.hasBattery());
    QCOMPARE(spice.charge()->percent, 0.57);
    QCOMPARE(spice.charge()->minutesRemaining, std::optional<qint64>(90));
    QCOMPARE(spice.chargeValue().value<Charge>().percent, 0.57);
    spice.rest();
  }

 private:
  // Steeps it and waits for the first reading to come back from the worker.
  static void steep(HeskSpice& spice) {
    spice.steep();
    QVERIFY(QTest::qWaitFor([&] { return !spice.isSampling(); }, 10000));
  }

  // Connections on the private bus, by their unique names.
  int clients() const {
    const QStringList names = bus_->connection().interface()->registeredServiceNames().value();
    return int(std::count_if(names.cbegin(), names.cend(), [](const QString& n) { return n.startsWith(':'); }));
  }

  std::unique_ptr<PrivateSystemBus> bus_;
  ManualClock clock_;
  Context context_{&clock_, nullptr, nullptr, {}};
};

QTEST_GUILESS_MAIN(TestHeskOnTheSystem)
#include "tst_heskonthesystem.moc"

#include "spices/Hesk/BatteryReader.h"
#include "spices/Hesk/linux/LinuxBatterySource.h"
#include "spices/Hesk/linux/UPowerBattery.h"
#include "spices/Hesk/testing/PrivateSystemBus.h"
#include "spices/Hesk/testing/SysfsFixture.h"
#include "spices/Hesk/tests/ChargeText.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// What sysfs alone says of the fixture laptop: 80 %, discharging, 192 minutes.
Charge fromSysfs() { return SysfsFixture::laptopReading(); }

// The battery's own figures, which always come from sysfs.
Charge entryOnly() {
  return changed(fromSysfs(), [](Charge& c) {
    c.percent = 0;
    c.minutesRemaining.reset();
  });
}

// UPower's device kinds and states.
constexpr uint linePower = 1, battery = 2, ups = 3;
constexpr uint charging = 1, discharging = 2, fullyCharged = 4;

}  // namespace

class TestUPowerBattery : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    bus_ = std::make_unique<PrivateSystemBus>();
    QVERIFY2(bus_->isRunning(), "no private bus: is dbus-daemon installed?");
    sysfs_.addLaptop();
  }
  void cleanupTestCase() { bus_.reset(); }

  // Each row sets up the display device and the daemon's OnBattery; a null
  // expectation means UPower lists no battery.
  void displayDevice_data() {
    QTest::addColumn<uint>("type");
    QTest::addColumn<uint>("state");
    QTest::addColumn<double>("percentage");
    QTest::addColumn<qint64>("toEmpty");
    QTest::addColumn<qint64>("toFull");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("onBattery");
    QTest::addColumn<QVariant>("expected");
    const auto over = [](auto change) { return QVariant::fromValue(changed(entryOnly(), change)); };
    QTest::newRow("discharging") << battery << discharging << 57.4 << qint64(5400) << qint64(0) << true << true
                                 << over([](Charge& c) {
                                      c.percent = 0.57;
                                      c.minutesRemaining = 90;
                                    });
    QTest::newRow("charging on mains") << battery << charging << 80.6 << qint64(0) << qint64(2700) << true << false
                                       << over([](Charge& c) {
                                            c.percent = 0.81;
                                            c.isCharging = true;
                                            c.isPluggedIn = true;
                                            c.minutesRemaining = 45;
                                          });
    QTest::newRow("full on mains") << battery << fullyCharged << 100.0 << qint64(0) << qint64(0) << true << false
                                   << over([](Charge& c) {
                                        c.percent = 1;
                                        c.isPluggedIn = true;
                                      });
    QTest::newRow("still estimating") << battery << discharging << 57.0 << qint64(0) << qint64(0) << true << true
                                      << over([](Charge& c) { c.percent = 0.57; });
    QTest::newRow("more than a day to full")
        << battery << charging << 20.0 << qint64(0) << qint64(25 * 3600) << true << false << over([](Charge& c) {
             c.percent = 0.2;
             c.isCharging = true;
             c.isPluggedIn = true;
           });
    QTest::newRow("a display device of no battery")
        << linePower << uint(0) << 0.0 << qint64(0) << qint64(0) << false << false << QVariant();
    QTest::newRow("present, but a UPS") << ups << discharging << 50.0 << qint64(600) << qint64(0) << true << true
                                        << QVariant();
    QTest::newRow("a battery that is not present")
        << battery << discharging << 50.0 << qint64(600) << qint64(0) << false << true << QVariant();
  }
  void displayDevice() {
    QFETCH(uint, type);
    QFETCH(uint, state);
    QFETCH(double, percentage);
    QFETCH(qint64, toEmpty);
    QFETCH(qint64, toFull);
    QFETCH(bool, present);
    QFETCH(bool, onBattery);
    QFETCH(QVariant, expected);
    if (!mockRunning_) QVERIFY((mockRunning_ = bus_->startUPowerMock()));
    QVERIFY(call("/org/freedesktop/UPower", "org.freedesktop.DBus.Mock", "SetupDisplayDevice",
                 {type, state, percentage, 0.0, 0.0, 0.0, toEmpty, toFull, present, QString(), uint(1)}));
    QVERIFY(call("/org/freedesktop/UPower", "org.freedesktop.DBus.Properties", "Set",
                 {"org.freedesktop.UPower", "OnBattery", QVariant::fromValue(QDBusVariant(onBattery))}));

    const auto list = UPowerBattery(bus_->connection()).powerSources();
    QVERIFY(list);
    QCOMPARE(list->size(), expected.isValid() ? 1 : 0);
    // UPower's list lies over what sysfs says; the battery's own figures stay sysfs's.
    LinuxBatterySource source(sysfs_.root(), bus_->connection());
    const auto reading = BatteryReader(source).read();
    QVERIFY(reading);
    QCOMPARE(*reading, expected.isValid() ? expected.value<Charge>() : entryOnly());
  }

  // What UPower may send beyond its range; the bus mock cannot send all of it.
  void describesOnlyAPercentageInRange_data() {
    QTest::addColumn<double>("percentage");
    QTest::addColumn<QVariant>("current");
    QTest::newRow("a fraction rounds") << 57.5 << QVariant(qint64(58));
    QTest::newRow("empty") << 0.0 << QVariant(qint64(0));
    QTest::newRow("full") << 100.0 << QVariant(qint64(100));
    QTest::newRow("beyond full") << 150.0 << QVariant();
    QTest::newRow("below empty") << -3.0 << QVariant();
    QTest::newRow("beyond any whole number") << 1e300 << QVariant();
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << QVariant();
  }
  void describesOnlyAPercentageInRange() {
    QFETCH(double, percentage);
    QFETCH(QVariant, current);
    const QVariantMap device{{"IsPresent", true}, {"Type", battery}, {"Percentage", percentage}, {"State", discharging}};
    const QVariantList list = UPowerBattery::describe(device, true);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().toMap().value("Current Capacity"), current);
  }

  // Not started on demand: without UPower, sysfs answers at once.
  void withoutUPower() {
    QVERIFY(bus_->stopUPower());
    mockRunning_ = false;
    QVERIFY(!UPowerBattery(bus_->connection()).powerSources());
    QVERIFY(!UPowerBattery(QDBusConnection(QStringLiteral("never connected"))).powerSources());
    LinuxBatterySource source(sysfs_.root(), bus_->connection());
    const auto reading = BatteryReader(source).read();
    QVERIFY(reading);
    QCOMPARE(*reading, fromSysfs());
  }

  // A service that takes the name and never answers costs one timeout, not the
  // bus's default of 25 seconds, and sysfs answers instead.
  void aHungUPower() {
    QVERIFY(bus_->startHungUPower());
    mockRunning_ = false;
    LinuxBatterySource source(sysfs_.root(), bus_->connection());
    QElapsedTimer elapsed;
    elapsed.start();
    const auto reading = BatteryReader(source).read();
    QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString::number(elapsed.elapsed()) + " ms"));
    QVERIFY(reading);
    QCOMPARE(*reading, fromSysfs());
  }

 private:
  bool call(const char* path, const char* interface, const char* method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(PrivateSystemBus::upowerName, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = bus_->connection().call(message);
    if (reply.type() == QDBusMessage::ErrorMessage) qWarning() << reply.errorMessage();
    return reply.type() == QDBusMessage::ReplyMessage;
  }

  std::unique_ptr<PrivateSystemBus> bus_;
  SysfsFixture sysfs_;
  bool mockRunning_ = false;
};

QTEST_GUILESS_MAIN(TestUPowerBattery)
#include "tst_upowerbattery.moc"

#include "spices/Hesk/BatteryReader.h"
#include "spices/Hesk/linux/LinuxBatterySource.h"
#include "spices/Hesk/testing/PrivateSystemBus.h"
#include "spices/Hesk/testing/SysfsFixture.h"

#include <QDBusMessage>
#include <QTest>

// The cost of one battery reading, which the battery watch takes on its worker
// every 30 seconds: from sysfs alone, from UPower (python3-dbusmock on a
// private system bus), and while UPower hangs (the timeout, then sysfs).
class BenchHesk : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    sysfs_.addLaptop();
    QVERIFY(bus_.isRunning());
  }

  void sysfsAlone() { measure(QDBusConnection(QStringLiteral("no bus"))); }

  void upower() {
    QVERIFY(bus_.startUPowerMock());
    QDBusMessage setup = QDBusMessage::createMethodCall(PrivateSystemBus::upowerName, "/org/freedesktop/UPower",
                                                        "org.freedesktop.DBus.Mock", "SetupDisplayDevice");
    setup.setArguments({2u, 2u, 57.0, 0.0, 0.0, 0.0, qint64(5400), qint64(0), true, QString(), 1u});
    QCOMPARE(bus_.connection().call(setup).type(), QDBusMessage::ReplyMessage);
    measure(bus_.connection());
  }

  void upowerHangs() {
    QVERIFY(bus_.startHungUPower());
    measure(bus_.connection());
  }

 private:
  void measure(const QDBusConnection& bus) {
    LinuxBatterySource source(sysfs_.root(), bus);
    const BatteryReader reader(source);
    std::optional<Charge> reading;
    QBENCHMARK { reading = reader.read(); }
    QVERIFY(reading);
  }

  SysfsFixture sysfs_;
  PrivateSystemBus bus_;
};

QTEST_GUILESS_MAIN(BenchHesk)
#include "bench_hesk.moc"

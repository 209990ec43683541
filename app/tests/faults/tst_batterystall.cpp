#include "BatteryRig.h"
#include "spices/Hesk/testing/SysfsFixture.h"

#include <QElapsedTimer>

#include <csignal>

using namespace RealProgram;

namespace {

// The battery watch on, read every second (demo mode) rather than every 30.
QProcessEnvironment batteryEverySecond(const QString& systemBus) {
  QProcessEnvironment env;
  env.insert("ORVIK_DEMO", "");
  env.insert("DBUS_SYSTEM_BUS_ADDRESS", systemBus);
  return env;
}

const QByteArray batteryOn = R"({"app.hasLaunched": true, "spice.hesk.enabled": true})";

// Stopped as a session's end stops it: at once, and with no turn over the limit.
void stopsWithinTwoSeconds(QProcess& orvik) {
  QElapsedTimer stopping;
  stopping.start();
  QVERIFY(stopCleanly(orvik));
  QVERIFY2(stopping.elapsed() < 2000, qPrintable(QString::number(stopping.elapsed()) + " ms"));
}

}  // namespace

// A battery that is slow to answer, through either source: the program goes
// on answering under the watchdog's 50 ms, keeps reading, and stops at once.
class TestBatteryStall : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }
  void cleanup() {
    // The tray lets go of a program's icons a moment after it exited.
    QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 0, 5000);
  }

  // A FIFO as the battery's `capacity`, in the program's own view of
  // /sys/class/power_supply: a read that opened it as a file would wait for
  // good. Without UPower, each reading of the charge asks sysfs.
  void aBatteryAttributeThatBlocks() {
    const QString refused = BatteryRig::suppliesRefused();
    if (!refused.isEmpty()) QSKIP(qPrintable(refused));
    SysfsFixture sysfs;
    sysfs.addLaptop();
    sysfs.makeFifo("BAT0/capacity");
    BatteryRig::Opens opens(sysfs.root() + "/BAT0/capacity");
    QTemporaryDir home;
    writeFile(home.filePath("config/orvik/defaults.json"), batteryOn);
    FaultRig::Start start(home.filePath("config"), batteryEverySecond("unix:path=" + home.filePath("no-bus")),
                          turnLimitMs, BatteryRig::suppliesFrom(sysfs.root()));
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 10000);
    // Reading after reading gets past it.
    QVERIFY2(QTest::qWaitFor([&] { return opens.count() >= 3; }, 10000), qPrintable(QString::number(opens.count())));
    stopsWithinTwoSeconds(start.orvik);
  }

  // UPower holds its name and answers nothing (SIGSTOP): each reading waits
  // its 100 ms for it off the main thread, then takes sysfs's word.
  void aStoppedUPower() {
    FaultRig::Bus bus;
    QVERIFY(bus.start());
    BatteryRig::UPowerMock upower(bus.address);
    QVERIFY(BatteryRig::UPowerMock::setUp(bus.address));
    BatteryRig::UPowerCalls calls(bus.address);
    QCOMPARE(::kill(pid_t(upower.mock.processId()), SIGSTOP), 0);
    QTemporaryDir home;
    writeFile(home.filePath("config/orvik/defaults.json"), batteryOn);
    FaultRig::Start start(home.filePath("config"), batteryEverySecond(bus.address));
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 10000);
    QVERIFY2(QTest::qWaitFor([&] { return calls.count() >= 3; }, 10000), qPrintable(QString::number(calls.count())));
    stopsWithinTwoSeconds(start.orvik);
  }
};

QTEST_GUILESS_MAIN(TestBatteryStall)
#include "tst_batterystall.moc"

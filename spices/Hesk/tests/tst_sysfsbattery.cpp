#include "spices/Hesk/BatteryReader.h"
#include "spices/Hesk/linux/SysfsBattery.h"
#include "spices/Hesk/testing/SysfsFixture.h"
#include "spices/Hesk/tests/ChargeText.h"

#include <QTest>

using Attributes = SysfsFixture::Attributes;

namespace {

Charge laptop() { return SysfsFixture::laptopReading(); }
Charge charger() { return SysfsFixture::chargerReading(); }

}  // namespace

class TestSysfsBattery : public QObject {
  Q_OBJECT
 private slots:
  // Each row: one of the two machines, changes to its files, and the reading.
  void reading_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<Attributes>("changes");
    QTest::addColumn<Charge>("expected");
    const auto row = [](const char* name, const char* machine, const Attributes& changes, const Charge& expected) {
      QTest::newRow(name) << QString(machine) << changes << expected;
    };
    const QString gone;  // removes the file

    row("energy-based", "laptop", {}, laptop());
    row("charge-based", "charger", {}, charger());
    row("a rate of zero", "laptop", {{"BAT0/power_now", "0"}}, changed(laptop(), [](Charge& c) {
          c.amperage = 0;
          c.minutesRemaining.reset();
        }));
    row("energy_full above its design", "laptop", {{"BAT0/energy_full", "52000000"}},
        changed(laptop(), [](Charge& c) { c.maxCapacity = 4561; }));
    row("discharging with a negative current", "charger",
        {{"BAT1/status", "Discharging"}, {"BAT1/current_now", "-1500000"}}, changed(charger(), [](Charge& c) {
          c.isCharging = false;
          c.amperage = -1.5;
        }));
    row("charging with a negative current", "charger", {{"BAT1/current_now", "-1500000"}}, charger());
    row("charged past full", "charger", {{"BAT1/charge_now", "4000000"}},
        changed(charger(), [](Charge& c) { c.minutesRemaining.reset(); }));
    row("more than a day to full", "charger", {{"BAT1/current_now", "10000"}}, changed(charger(), [](Charge& c) {
          c.amperage = 0.01;
          c.minutesRemaining.reset();
        }));
    row("more than ten days to empty", "laptop", {{"BAT0/power_now", "100000"}}, changed(laptop(), [](Charge& c) {
          c.amperage = -0.008;
          c.minutesRemaining.reset();
        }));
    row("full on mains", "laptop", {{"BAT0/status", "Full"}, {"AC/online", "1"}}, changed(laptop(), [](Charge& c) {
          c.isPluggedIn = true;
          c.amperage = 0.95;
          c.minutesRemaining.reset();
        }));
    row("on USB power", "laptop", {{"USB-C/type", "USB"}, {"USB-C/online", "1"}},
        changed(laptop(), [](Charge& c) { c.isPluggedIn = true; }));
    row("a peripheral's supply is not the mains", "laptop",
        {{"hid-mouse/type", "USB"}, {"hid-mouse/scope", "Device"}, {"hid-mouse/online", "1"}}, laptop());
    row("a peripheral listed before the battery", "laptop",
        {{"AAA-mouse/type", "Battery"}, {"AAA-mouse/scope", "Device"}, {"AAA-mouse/capacity", "20"}}, laptop());
    row("an empty bay before the battery", "laptop",
        {{"AAA0/type", "Battery"}, {"AAA0/present", "0"}, {"AAA0/capacity", "20"}}, laptop());
    row("a dead battery", "charger", {{"BAT1/health", "Dead"}},
        changed(charger(), [](Charge& c) { c.condition = "Service Recommended"; }));
    row("an unspecified failure", "charger", {{"BAT1/health", "Unspecified failure"}},
        changed(charger(), [](Charge& c) { c.condition = "Service Recommended"; }));
    row("overheating is no failure", "charger", {{"BAT1/health", "Overheat"}}, charger());
    row("below freezing shows no temperature", "charger", {{"BAT1/temp", "-50"}},
        changed(charger(), [](Charge& c) { c.temperature = 0; }));

    // A missing file leaves what it gives, and only that.
    row("no voltage_min_design", "laptop", {{"BAT0/voltage_min_design", gone}}, changed(laptop(), [](Charge& c) {
          c.designCapacity = 0;
          c.maxCapacity = 0;
        }));
    row("no energy_full", "laptop", {{"BAT0/energy_full", gone}},
        changed(laptop(), [](Charge& c) { c.maxCapacity = 0; }));
    row("no voltage_now", "laptop", {{"BAT0/voltage_now", gone}}, changed(laptop(), [](Charge& c) {
          c.voltage = 0;
          c.amperage = 0;
        }));
    row("no capacity", "laptop", {{"BAT0/capacity", gone}}, changed(laptop(), [](Charge& c) { c.percent = 0; }));
    row("no status", "laptop", {{"BAT0/status", gone}}, changed(laptop(), [](Charge& c) {
          c.amperage = 0.95;
          c.minutesRemaining.reset();
        }));
    row("no cycle_count", "laptop", {{"BAT0/cycle_count", gone}},
        changed(laptop(), [](Charge& c) { c.cycleCount = 0; }));

    // Garbage is no reading.
    row("a word for the capacity", "laptop", {{"BAT0/capacity", "eighty"}},
        changed(laptop(), [](Charge& c) { c.percent = 0; }));
    row("an empty cycle count", "laptop", {{"BAT0/cycle_count", ""}},
        changed(laptop(), [](Charge& c) { c.cycleCount = 0; }));
    row("a count with a tail", "laptop", {{"BAT0/cycle_count", "12abc"}},
        changed(laptop(), [](Charge& c) { c.cycleCount = 0; }));
    row("a negative capacity", "laptop", {{"BAT0/energy_full", "-5"}},
        changed(laptop(), [](Charge& c) { c.maxCapacity = 0; }));
    row("volts with a decimal point", "laptop", {{"BAT0/voltage_now", "12.0"}}, changed(laptop(), [](Charge& c) {
          c.voltage = 0;
          c.amperage = 0;
        }));
    // Ten times this wraps around 64 bits to 4 hundredths of a degree.
    row("a temperature whose hundredths overflow", "charger", {{"BAT1/temp", "1844674407370955162"}},
        changed(charger(), [](Charge& c) { c.temperature = 0; }));
    // Beyond what a battery can report is no reading either.
    row("a temperature far beyond 100 °C", "charger", {{"BAT1/temp", "922337203685477580"}},
        changed(charger(), [](Charge& c) { c.temperature = 0; }));
    row("100 °C", "charger", {{"BAT1/temp", "1000"}}, changed(charger(), [](Charge& c) { c.temperature = 100; }));
    row("a design capacity of 9.2e15 mAh", "charger", {{"BAT1/charge_full_design", "9223372036854775807"}},
        changed(charger(), [](Charge& c) { c.designCapacity = 0; }));
    row("a voltage over 100 V", "charger", {{"BAT1/voltage_now", "100001000"}},
        changed(charger(), [](Charge& c) { c.voltage = 0; }));
    row("a current over 100 A", "charger", {{"BAT1/status", "Discharging"}, {"BAT1/current_now", "300000000"}},
        changed(charger(), [](Charge& c) {
          c.isCharging = false;
          c.amperage = 0;
          c.minutesRemaining.reset();
        }));
    row("over 100,000 cycles", "laptop", {{"BAT0/cycle_count", "100001"}},
        changed(laptop(), [](Charge& c) { c.cycleCount = 0; }));
    row("a rate beyond 64 bits", "laptop", {{"BAT0/power_now", "99999999999999999999"}},
        changed(laptop(), [](Charge& c) {
          c.amperage = 0;
          c.minutesRemaining.reset();
        }));
  }
  void reading() {
    QFETCH(QString, machine);
    QFETCH(Attributes, changes);
    QFETCH(Charge, expected);
    SysfsFixture f;
    if (machine == "laptop")
      f.addLaptop();
    else
      f.addCharger();
    f.apply(changes);
    SysfsBattery sysfs(f.root());
    const auto reading = BatteryReader(sysfs).read();
    QVERIFY(reading);
    QCOMPARE(*reading, expected);
  }

  // Only a regular file is read: a FIFO, which would wait for a writer that
  // never comes, or a link in an attribute's place is no attribute.
  void onlyRegularFilesAreRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("expected");  // invalid: no battery
    const auto laptopWith = [](auto change) { return QVariant::fromValue(changed(laptop(), change)); };
    QTest::newRow("a FIFO as the capacity") << "fifo" << laptopWith([](Charge& c) { c.percent = 0; });
    QTest::newRow("a FIFO as the type") << "fifo type" << QVariant();
    QTest::newRow("a link as the cycle count") << "link" << laptopWith([](Charge& c) { c.cycleCount = 0; });
  }
  void onlyRegularFilesAreRead() {
    QFETCH(QString, kind);
    QFETCH(QVariant, expected);
    SysfsFixture f;
    f.addLaptop();
    if (kind == "fifo") f.makeFifo("BAT0/capacity");
    if (kind == "fifo type") f.makeFifo("BAT0/type");
    if (kind == "link") {
      QFile::remove(f.root() + "/BAT0/cycle_count");
      QVERIFY(QFile::link(f.root() + "/AC/online", f.root() + "/BAT0/cycle_count"));
    }
    SysfsBattery sysfs(f.root());
    const auto reading = BatteryReader(sysfs).read();
    QCOMPARE(reading.has_value(), expected.isValid());
    if (reading) QCOMPARE(*reading, expected.value<Charge>());
  }

  // Once the reading is no longer wanted, no attribute is read.
  void aStoppedReadingReadsNothing() {
    SysfsFixture f;
    f.addLaptop();
    std::stop_source stop;
    stop.request_stop();
    SysfsBattery sysfs(f.root());
    QVERIFY(!sysfs.smartBattery(stop.get_token()));
    QVERIFY(sysfs.powerSources(stop.get_token()).isEmpty());
  }

  // Never a percentage where the reader takes a capacity.
  void theEntryHoldsNoMaxCapacity() {
    SysfsFixture f;
    f.addLaptop();
    f.apply({{"BAT0/energy_full", QString()}});
    const auto entry = SysfsBattery(f.root()).smartBattery();
    QVERIFY(entry);
    QVERIFY(!entry->contains("MaxCapacity"));
    QVERIFY(!entry->contains("FullChargeCapacity"));
  }

  void noBattery_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<Attributes>("tree");
    QTest::newRow("no folder of supplies") << false << Attributes{};
    QTest::newRow("no supplies") << true << Attributes{};
    QTest::newRow("mains only") << true << Attributes{{"AC/type", "Mains"}, {"AC/online", "1"}};
    QTest::newRow("a peripheral battery only") << true
                                               << Attributes{{"hidpp_battery_0/type", "Battery"},
                                                             {"hidpp_battery_0/scope", "Device"},
                                                             {"hidpp_battery_0/capacity", "60"},
                                                             {"hidpp_battery_0/status", "Discharging"},
                                                             {"AC/type", "Mains"},
                                                             {"AC/online", "1"}};
    QTest::newRow("an empty bay") << true << Attributes{{"BAT0/type", "Battery"}, {"BAT0/present", "0"}};
  }
  void noBattery() {
    QFETCH(bool, folder);
    QFETCH(Attributes, tree);
    SysfsFixture f;
    f.apply(tree);
    SysfsBattery sysfs(folder ? f.root() : f.root() + "/missing");
    QVERIFY(!sysfs.smartBattery());
    QVERIFY(sysfs.powerSources().isEmpty());
    QVERIFY(!BatteryReader(sysfs).read());
  }
};

QTEST_GUILESS_MAIN(TestSysfsBattery)
#include "tst_sysfsbattery.moc"

#include "spices/Hesk/BatteryReader.h"
#include "spices/Hesk/testing/FakeBatterySource.h"
#include "spices/Hesk/tests/ChargeText.h"

#include <QTest>

using Entry = std::optional<QVariantMap>;
Q_DECLARE_METATYPE(Entry)

namespace {

const QVariantMap internalBattery{{"Type", "InternalBattery"}};

QVariantMap with(QVariantMap base, const QVariantMap& more) {
  for (auto it = more.cbegin(); it != more.cend(); ++it) base.insert(it.key(), it.value());
  return base;
}

// A power-source list holding the internal battery alone.
QVariantList sourcesWith(const QVariantMap& more) { return {with(internalBattery, more)}; }

constexpr qint64 twoTo32 = qint64(1) << 32;

}  // namespace

class TestBatteryReader : public QObject {
  Q_OBJECT
 private slots:
  // Each row: the battery entry (none: no battery), the power-source list, and
  // the reading; a null expectation means read() gives none.
  void read_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QVariantList>("sources");
    QTest::addColumn<QVariant>("expected");
    const auto charge = [](auto change) { return QVariant::fromValue(chargeWith(change)); };
    const auto same = [](Charge&) {};

    QTest::newRow("neither source") << Entry() << QVariantList() << QVariant();
    QTest::newRow("no internal battery in the list")
        << Entry() << QVariantList{QVariantMap{{"Type", "UPS"}}, QVariant(), QVariant(5)} << QVariant();
    QTest::newRow("an empty entry is still an entry") << Entry(QVariantMap()) << QVariantList() << charge(same);

    // The battery entry.
    QTest::newRow("the nested count is taken first")
        << Entry(QVariantMap{{"BatteryData", QVariantMap{{"CycleCount", 412}}}, {"CycleCount", 5}}) << QVariantList()
        << charge([](Charge& c) { c.cycleCount = 412; });
    QTest::newRow("the top-level count without nested data")
        << Entry(QVariantMap{{"CycleCount", 5}}) << QVariantList() << charge([](Charge& c) { c.cycleCount = 5; });
    QTest::newRow("nested data that is no dictionary")
        << Entry(QVariantMap{{"BatteryData", QVariantList{1}}, {"CycleCount", 5}}) << QVariantList()
        << charge([](Charge& c) { c.cycleCount = 5; });
    QTest::newRow("a count as text or a float is no integer")
        << Entry(QVariantMap{{"BatteryData", QVariantMap{{"CycleCount", "412"}}}, {"CycleCount", 5.0}})
        << QVariantList() << charge(same);
    QTest::newRow("nominal before full charge capacity")
        << Entry(QVariantMap{{"BatteryData", QVariantMap{{"NominalChargeCapacity", 4100}}},
                             {"FullChargeCapacity", 4300},
                             {"DesignCapacity", 4790}})
        << QVariantList() << charge([](Charge& c) {
             c.maxCapacity = 4100;
             c.designCapacity = 4790;
           });
    QTest::newRow("full charge capacity alone") << Entry(QVariantMap{{"FullChargeCapacity", 4300}}) << QVariantList()
                                                << charge([](Charge& c) { c.maxCapacity = 4300; });
    QTest::newRow("top-level max capacity without a design capacity")
        << Entry(QVariantMap{{"MaxCapacity", 100}}) << QVariantList() << charge(same);
    QTest::newRow("top-level max capacity with a design capacity")
        << Entry(QVariantMap{{"MaxCapacity", 100}, {"DesignCapacity", 4790}}) << QVariantList()
        << charge([](Charge& c) {
             c.maxCapacity = 100;
             c.designCapacity = 4790;
           });
    QTest::newRow("max capacity is never nested")
        << Entry(QVariantMap{{"BatteryData", QVariantMap{{"MaxCapacity", 100}}}, {"DesignCapacity", 4790}})
        << QVariantList() << charge([](Charge& c) { c.designCapacity = 4790; });
    QTest::newRow("voltage in millivolts")
        << Entry(QVariantMap{{"Voltage", 12345}}) << QVariantList() << charge([](Charge& c) { c.voltage = 12.345; });
    QTest::newRow("amperage folded from 32 bits") << Entry(QVariantMap{{"Amperage", twoTo32 - 1000}}) << QVariantList()
                                                  << charge([](Charge& c) { c.amperage = -1.0; });
    QTest::newRow("amperage charging") << Entry(QVariantMap{{"Amperage", 1500}}) << QVariantList()
                                       << charge([](Charge& c) { c.amperage = 1.5; });
    QTest::newRow("amperage folded to 100 A discharging")
        << Entry(QVariantMap{{"Amperage", twoTo32 - 100000}}) << QVariantList()
        << charge([](Charge& c) { c.amperage = -100.0; });
    QTest::newRow("amperage already signed")
        << Entry(QVariantMap{{"Amperage", -950}}) << QVariantList() << charge([](Charge& c) { c.amperage = -0.95; });
    QTest::newRow("temperature in hundredths") << Entry(QVariantMap{{"Temperature", 3050}}) << QVariantList()
                                               << charge([](Charge& c) { c.temperature = 30.5; });
    QTest::newRow("a temperature of 0 is none")
        << Entry(QVariantMap{{"Temperature", 0}}) << QVariantList() << charge(same);
    QTest::newRow("a temperature below 0 is none")
        << Entry(QVariantMap{{"Temperature", -50}}) << QVariantList() << charge(same);
    QTest::newRow("an adapter of 0 watts is none")
        << Entry(QVariantMap{{"AdapterDetails", QVariantMap{{"Watts", 0}}}}) << QVariantList() << charge(same);
    QTest::newRow("an adapter's watts") << Entry(QVariantMap{{"AdapterDetails", QVariantMap{{"Watts", 96}}}})
                                        << QVariantList() << charge([](Charge& c) { c.adapterWatts = 96; });

    // What no battery reports is no reading: the field stays as if it were missing.
    QTest::newRow("100 A charging") << Entry(QVariantMap{{"Amperage", 100000}}) << QVariantList()
                                    << charge([](Charge& c) { c.amperage = 100.0; });
    QTest::newRow("over 100 A charging") << Entry(QVariantMap{{"Amperage", 100001}}) << QVariantList() << charge(same);
    QTest::newRow("folded to over 100 A discharging")
        << Entry(QVariantMap{{"Amperage", twoTo32 - 100001}}) << QVariantList() << charge(same);
    QTest::newRow("just above 2^31 - 1 folds to 2 million A")
        << Entry(QVariantMap{{"Amperage", qint64(2147483648)}}) << QVariantList() << charge(same);
    QTest::newRow("2^31 - 1 stays 2 million A") << Entry(QVariantMap{{"Amperage", qint64(2147483647)}})
                                               << QVariantList() << charge(same);
    QTest::newRow("100 V") << Entry(QVariantMap{{"Voltage", 100000}}) << QVariantList()
                           << charge([](Charge& c) { c.voltage = 100.0; });
    QTest::newRow("over 100 V") << Entry(QVariantMap{{"Voltage", 100001}}) << QVariantList() << charge(same);
    QTest::newRow("a negative voltage") << Entry(QVariantMap{{"Voltage", -1}}) << QVariantList() << charge(same);
    QTest::newRow("100 °C") << Entry(QVariantMap{{"Temperature", 10000}}) << QVariantList()
                            << charge([](Charge& c) { c.temperature = 100.0; });
    QTest::newRow("over 100 °C") << Entry(QVariantMap{{"Temperature", 10001}}) << QVariantList() << charge(same);
    QTest::newRow("100,000 cycles") << Entry(QVariantMap{{"CycleCount", 100000}}) << QVariantList()
                                    << charge([](Charge& c) { c.cycleCount = 100000; });
    QTest::newRow("over 100,000 cycles") << Entry(QVariantMap{{"CycleCount", 100001}}) << QVariantList()
                                         << charge(same);
    QTest::newRow("negative cycles") << Entry(QVariantMap{{"CycleCount", -1}}) << QVariantList() << charge(same);
    QTest::newRow("capacities of 10^7 mAh")
        << Entry(QVariantMap{{"DesignCapacity", 10000000}, {"FullChargeCapacity", 10000000}}) << QVariantList()
        << charge([](Charge& c) {
             c.designCapacity = 10000000;
             c.maxCapacity = 10000000;
           });
    QTest::newRow("a design capacity over 10^7 mAh")
        << Entry(QVariantMap{{"DesignCapacity", 10000001}, {"FullChargeCapacity", 4300}}) << QVariantList()
        << charge([](Charge& c) { c.maxCapacity = 4300; });
    QTest::newRow("a nominal capacity over 10^7 mAh gives way to the full charge")
        << Entry(QVariantMap{{"BatteryData", QVariantMap{{"NominalChargeCapacity", 10000001}}},
                             {"FullChargeCapacity", 4300}})
        << QVariantList() << charge([](Charge& c) { c.maxCapacity = 4300; });
    QTest::newRow("a negative max capacity with a design capacity")
        << Entry(QVariantMap{{"MaxCapacity", -100}, {"DesignCapacity", 4790}}) << QVariantList()
        << charge([](Charge& c) { c.designCapacity = 4790; });
    QTest::newRow("a permanent failure") << Entry(QVariantMap{{"PermanentFailureStatus", 1}}) << QVariantList()
                                         << charge([](Charge& c) { c.condition = "Service Recommended"; });
    QTest::newRow("no permanent failure")
        << Entry(QVariantMap{{"PermanentFailureStatus", 0}}) << QVariantList() << charge(same);

    // The power-source list.
    QTest::newRow("the first internal battery of the list")
        << Entry()
        << QVariantList{QVariantMap{{"Type", "UPS"}, {"Current Capacity", 10}, {"Max Capacity", 100}}, QVariant(),
                        with(internalBattery, {{"Current Capacity", 57}, {"Max Capacity", 100}}),
                        with(internalBattery, {{"Current Capacity", 99}, {"Max Capacity", 100}})}
        << charge([](Charge& c) { c.percent = 0.57; });
    QTest::newRow("no maximum leaves the charge")
        << Entry() << sourcesWith({{"Current Capacity", 57}, {"Max Capacity", 0}}) << charge(same);
    QTest::newRow("on mains, charging") << Entry()
                                        << sourcesWith({{"Is Charging", true}, {"Power Source State", "AC Power"}})
                                        << charge([](Charge& c) {
                                             c.isCharging = true;
                                             c.isPluggedIn = true;
                                           });
    QTest::newRow("a charging flag that is no Boolean")
        << Entry() << sourcesWith({{"Is Charging", 1}, {"Power Source State", "Battery Power"}}) << charge(same);
    QTest::newRow("still estimating") << Entry() << sourcesWith({{"Time to Empty", -1}}) << charge(same);
    QTest::newRow("the minutes to empty while discharging")
        << Entry() << sourcesWith({{"Time to Full Charge", 45}, {"Time to Empty", 300}})
        << charge([](Charge& c) { c.minutesRemaining = 300; });
    QTest::newRow("the minutes to full while charging")
        << Entry() << sourcesWith({{"Is Charging", true}, {"Time to Full Charge", 45}, {"Time to Empty", 300}})
        << charge([](Charge& c) {
             c.isCharging = true;
             c.minutesRemaining = 45;
           });
    QTest::newRow("an empty condition") << Entry() << sourcesWith({{"BatteryHealthCondition", ""}}) << charge(same);

    // Both: the list lies over the entry, and only the condition is written twice.
    const QVariantMap failed{{"PermanentFailureStatus", 1}, {"CycleCount", 5}};
    QTest::newRow("a failure and no condition in the list")
        << Entry(failed) << sourcesWith({{"Current Capacity", 57}, {"Max Capacity", 100}}) << charge([](Charge& c) {
             c.condition = "Service Recommended";
             c.cycleCount = 5;
             c.percent = 0.57;
           });
    QTest::newRow("the list's condition replaces a failure")
        << Entry(failed) << sourcesWith({{"BatteryHealthCondition", "Check Battery"}}) << charge([](Charge& c) {
             c.condition = "Check Battery";
             c.cycleCount = 5;
           });
    QTest::newRow("an empty condition keeps a failure")
        << Entry(failed) << sourcesWith({{"BatteryHealthCondition", ""}}) << charge([](Charge& c) {
             c.condition = "Service Recommended";
             c.cycleCount = 5;
           });
  }
  void read() {
    QFETCH(Entry, entry);
    QFETCH(QVariantList, sources);
    QFETCH(QVariant, expected);
    FakeBatterySource source(entry, sources);
    const std::optional<Charge> reading = BatteryReader(source).read();
    QCOMPARE(reading.has_value(), expected.isValid());
    if (reading) QCOMPARE(*reading, expected.value<Charge>());
    // One look at each source per reading.
    QCOMPARE(source.entryReads, 1);
    QCOMPARE(source.sourceReads, 1);
  }

  void health_data() {
    QTest::addColumn<qint64>("design");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<double>("health");
    QTest::addColumn<bool>("healthy");
    QTest::newRow("no design capacity") << qint64(0) << qint64(100) << "Normal" << 0.0 << false;
    QTest::newRow("0.79 is not healthy") << qint64(5000) << qint64(3950) << "Normal" << 0.79 << false;
    QTest::newRow("0.7902 is") << qint64(5000) << qint64(3951) << "Normal" << 0.7902 << true;
    QTest::newRow("above design reads 1") << qint64(5000) << qint64(5200) << "Normal" << 1.0 << true;
    QTest::newRow("the condition's case counts") << qint64(5000) << qint64(5000) << "normal" << 1.0 << false;
    QTest::newRow("a failed battery") << qint64(5000) << qint64(5000) << "Service Recommended" << 1.0 << false;
  }
  void health() {
    QFETCH(qint64, design);
    QFETCH(qint64, max);
    QFETCH(QString, condition);
    QFETCH(double, health);
    QFETCH(bool, healthy);
    const Charge c = chargeWith([&](Charge& c) {
      c.designCapacity = design;
      c.maxCapacity = max;
      c.condition = condition;
    });
    QCOMPARE(c.health(), health);
    QCOMPARE(c.isHealthy(), healthy);
  }

  void wattsKeepTheCurrentsSign() {
    const Charge c = chargeWith([](Charge& c) {
      c.voltage = 12.3;
      c.amperage = -1.5;
    });
    QCOMPARE(c.watts(), 12.3 * -1.5);
  }

  // Every field takes part; the derived ones follow from them.
  void equality() {
    const Charge a = chargeWith([](Charge& c) {
      c.percent = 0.5;
      c.minutesRemaining = 30;
      c.temperature = 30.5;
    });
    Charge b = a;
    QVERIFY(a == b);
    b.temperature = 30.6;
    QVERIFY(a != b);
    b = a;
    b.minutesRemaining.reset();
    QVERIFY(a != b);
    b = a;
    b.adapterWatts = 0;
    QVERIFY(a != b);
    b = a;
    b.condition = "Normal ";
    QVERIFY(a != b);
  }

  // What QML will read: the optionals are undefined when they hold nothing.
  void propertiesForQml() {
    Charge c = chargeWith([](Charge& c) {
      c.designCapacity = 5000;
      c.maxCapacity = 4000;
    });
    const auto property = [&](const char* name) {
      const QMetaObject& mo = Charge::staticMetaObject;
      return mo.property(mo.indexOfProperty(name)).readOnGadget(&c);
    };
    QVERIFY(!property("minutesRemaining").isValid());
    QVERIFY(!property("adapterWatts").isValid());
    QCOMPARE(property("health").toDouble(), 0.8);
    QCOMPARE(property("condition").toString(), "Normal");
    c.minutesRemaining = 45;
    QCOMPARE(property("minutesRemaining").toLongLong(), 45);
  }
};

QTEST_GUILESS_MAIN(TestBatteryReader)
#include "tst_batteryreader.moc"

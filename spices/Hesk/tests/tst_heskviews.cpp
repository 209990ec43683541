#include "kit/testing/QuickTestSetup.h"
#include "spices/Hesk/HeskSpice.h"
#include "spices/Hesk/testing/FakeBatterySource.h"

#include <QLocale>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_HeskPlugin)

// The views' test rig, handed to QML as `rig`: battery spices on scripted
// sources and the manual clock. A reading is given as an object of Charge's
// fields; null or undefined means no battery. The spice reads on its worker:
// each call returns once the reading it asked for has come back.
class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    QLocale::setDefault(QLocale::c());
    expose("rig", this);
  }

  // A spice whose first sample, taken at once, is `reading`.
  Q_INVOKABLE HeskSpice* makeSpice(const QVariant& reading) {
    HeskSpice* spice = makeRestingSpice();
    source_->script(chargeFrom(reading));
    spice->steep();
    settle();
    return spice;
  }
  // One that has not steeped: no reading yet.
  Q_INVOKABLE HeskSpice* makeRestingSpice() {
    auto source = std::make_unique<FakeBatterySource>();
    source_ = source.get();
    spice_ = new HeskSpice(context, std::move(source), this);
    return spice_;
  }
  // The next sample of the spice made last.
  Q_INVOKABLE void read(const QVariant& reading) {
    source_->script(chargeFrom(reading));
    clock.advance(seconds(30));
    settle();
  }

 private:
  void settle() {
    if (!QTest::qWaitFor([this] { return !spice_->isSampling(); }, 10000)) qWarning("a reading never came back");
  }

  static std::optional<Charge> chargeFrom(const QVariant& reading) {
    if (!reading.isValid() || reading.isNull()) return std::nullopt;
    const QVariantMap m = reading.toMap();
    const auto optional = [&](const char* key) -> std::optional<qint64> {
      const QVariant v = m.value(key);
      if (!v.isValid() || v.isNull()) return std::nullopt;
      return v.toLongLong();
    };
    Charge c;
    c.percent = m.value("percent", c.percent).toDouble();
    c.isCharging = m.value("isCharging", c.isCharging).toBool();
    c.isPluggedIn = m.value("isPluggedIn", c.isPluggedIn).toBool();
    c.minutesRemaining = optional("minutesRemaining");
    c.cycleCount = m.value("cycleCount", c.cycleCount).toLongLong();
    c.designCapacity = m.value("designCapacity", c.designCapacity).toLongLong();
    c.maxCapacity = m.value("maxCapacity", c.maxCapacity).toLongLong();
    c.condition = m.value("condition", c.condition).toString();
    c.voltage = m.value("voltage", c.voltage).toDouble();
    c.amperage = m.value("amperage", c.amperage).toDouble();
    c.temperature = m.value("temperature", c.temperature).toDouble();
    c.adapterWatts = optional("adapterWatts");
    return c;
  }

  FakeBatterySource* source_ = nullptr;
  HeskSpice* spice_ = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(heskviews, Setup)
#include "tst_heskviews.moc"

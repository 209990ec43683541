#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Spice.h"
#include "spices/Hesk/BatteryReader.h"
#include "spices/Hesk/BatterySource.h"
#include "spices/Hesk/Charge.h"

#include <QList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

// The battery watch: while it steeps it reads the battery at once and then
// every 30 seconds (every second in demo mode), and keeps the readings of the
// last two hours for its views. It stores nothing.
class HeskSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Spices are made by the shell")
  // The latest reading; undefined before the first one and after a rest.
  Q_PROPERTY(QVariant charge READ chargeValue NOTIFY chargeChanged)
  Q_PROPERTY(bool hasBattery READ hasBattery NOTIFY hasBatteryChanged)
  Q_PROPERTY(QVariantList history READ historyList NOTIFY historyChanged)

 public:
  static constexpr int historyLength = 240;

  // `source` is for tests. Without one the spice reads sysfs and UPower
  // through a source it makes at its first steep, so a spice that never
  // steeps never opens the system bus.
  explicit HeskSpice(const Context& context, std::unique_ptr<BatterySource> source = nullptr,
                     QObject* parent = nullptr);
  ~HeskSpice() override;

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;

  const std::optional<Charge>& charge() const { return charge_; }
  // False after a sample that found no battery; kept across a rest.
  bool hasBattery() const { return hasBattery_; }
  // Oldest first, at most historyLength.
  const QList<Charge>& history() const { return history_; }

  QVariant chargeValue() const;
  QVariantList historyList() const;

 signals:
  void chargeChanged();
  void hasBatteryChanged();
  void historyChanged();

 private:
  static SpiceIdentity identity();
  void sample();

  Clock* clock_;
  Environment* environment_;
  std::unique_ptr<BatterySource> source_;
  std::optional<BatteryReader> reader_;
  Timer timer_;
  std::optional<Charge> charge_;
  bool hasBattery_ = true;
  QList<Charge> history_;
};

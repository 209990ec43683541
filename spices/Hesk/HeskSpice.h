#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Spice.h"
#include "kit/Workers.h"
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
//
// A reading can wait on a slow driver or a hung UPower, so it runs on the
// spice's own worker and its result comes back to the main thread a moment
// later. One reading is out at a time: a sample due while one is out is
// skipped, and quitting stops the one that is out rather than waiting.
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

  // `source` must not be null; it is read on the worker only.
  HeskSpice(const Context& context, std::unique_ptr<BatterySource> source, QObject* parent = nullptr);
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
  // Whether a reading is out on the worker.
  bool isSampling() const { return sampling_; }

  QVariant chargeValue() const;
  QVariantList historyList() const;

 signals:
  void chargeChanged();
  void hasBatteryChanged();
  void historyChanged();

 private:
  static SpiceIdentity identity();
  void sample();
  void take(quint64 steeping, const std::optional<Charge>& reading);

  Clock* clock_;
  Environment* environment_;
  std::unique_ptr<BatterySource> source_;
  BatteryReader reader_;
  Timer timer_;
  std::optional<Charge> charge_;
  bool hasBattery_ = true;
  QList<Charge> history_;
  bool sampling_ = false;
  // Counts the steeps: a reading taken for an earlier one is not this one's.
  quint64 steeping_ = 0;
  std::shared_ptr<Handback> back_;
  // Last, so it is the first to go: its reading stops before the source goes.
  Workers workers_;
};

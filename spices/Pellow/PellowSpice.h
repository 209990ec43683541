#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Spice.h"
#include "spices/Pellow/Vitals.h"

#include <QList>
#include <QVariantList>

#include <memory>

// The processor gauge: while it steeps it reads the machine's vitals once a
// second and keeps the last minute of readings for its views.
class PellowSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Spices are made by the shell")
  Q_PROPERTY(Vitals vitals READ vitals NOTIFY vitalsChanged)
  Q_PROPERTY(QVariantList history READ historyList NOTIFY historyChanged)

 public:
  static constexpr int historyLength = 60;

  // `reader` must not be null: procfs where the program runs, fixture files in tests.
  PellowSpice(const Context& context, std::unique_ptr<VitalsReader> reader, QObject* parent = nullptr);
  ~PellowSpice() override;

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;

  const Vitals& vitals() const { return vitals_; }
  // Oldest first, at most historyLength.
  const QList<Vitals>& history() const { return history_; }
  QVariantList historyList() const;

 signals:
  void vitalsChanged();
  void historyChanged();

 private:
  static SpiceIdentity identity();
  void sample();

  Clock* clock_;
  std::unique_ptr<VitalsReader> reader_;
  Timer timer_;
  Vitals vitals_;
  QList<Vitals> history_;
};

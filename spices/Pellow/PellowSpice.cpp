#include "spices/Pellow/PellowSpice.h"

#include "kit/Observable.h"

SpiceIdentity PellowSpice::identity() {
  return {QStringLiteral("pellow"), tr("Pellow"), tr("System Monitor"),
          tr("Reads processor load, memory and pressure, once a second."),
          tr("Pepper is heat you can measure by the pinch. So is a busy machine."), Wave::One, true};
}

PellowSpice::PellowSpice(const Context& context, std::unique_ptr<VitalsReader> reader, QObject* parent)
    : Spice(identity(), parent),
      clock_(context.clock),
      reader_(std::move(reader)) {
  history_.reserve(historyLength + 1);
}

PellowSpice::~PellowSpice() = default;

void PellowSpice::steep() {
  if (timer_) return;
  sample();
  // The handle is ours: destroying it (rest, or the spice going away) stops the ticks.
  timer_ = clock_->repeating(seconds(1.0), [this] { sample(); });
}

void PellowSpice::rest() {
  timer_.reset();
  history_.clear();
  emit historyChanged();
  if (assign(vitals_, Vitals{})) emit vitalsChanged();
}

// A read costs a few tens of microseconds and procfs never waits on a disk, so
// the sample stays on the main thread with the views that show it.
void PellowSpice::sample() {
  const Vitals reading = reader_->read();
  if (assign(vitals_, reading)) emit vitalsChanged();
  history_.append(reading);
  if (history_.size() > historyLength) history_.removeFirst();
  emit historyChanged();
}

QVariantList PellowSpice::historyList() const {
  QVariantList list;
  list.reserve(history_.size());
  for (const Vitals& v : history_) list.append(QVariant::fromValue(v));
  return list;
}

QUrl PellowSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Pellow/PellowPanel.qml")); }
QUrl PellowSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Pellow/PellowMenuSection.qml"));
}

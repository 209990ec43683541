#include "spices/Hesk/HeskSpice.h"

#include "kit/Environment.h"
#include "kit/Observable.h"
#include "spices/Hesk/LinuxBatterySource.h"
#include "spices/Hesk/SysfsBattery.h"


SpiceIdentity HeskSpice::identity() {
  return {QStringLiteral("hesk"),
          tr("Hesk"),
          tr("Battery & Power"),
          tr("Watches charge, health and where your power is going."),
          tr("Ginger is the kick \u2014 the warmth you actually feel in the cup. Hesk watches where yours goes."),
          Wave::Two,
          false};
}

HeskSpice::HeskSpice(const Context& context, std::unique_ptr<BatterySource> source, QObject* parent)
    : Spice(identity(), parent), clock_(context.clock), environment_(context.environment), source_(std::move(source)) {
  history_.reserve(historyLength + 1);
}

HeskSpice::~HeskSpice() = default;

void HeskSpice::steep() {
  if (timer_) return;
  if (!reader_) {
    // The system bus is dialled at the first reading.
    if (!source_) {
      source_ = std::make_unique<LinuxBatterySource>(SysfsBattery::systemRoot(), BusConnection::system());
    }
    reader_.emplace(*source_);
  }
  sample();
  // Any value, the empty one too, means demo mode; asked at every steep.
  const bool demo = environment_ && environment_->has(QStringLiteral("ORVIK_DEMO"));
  // The handle is ours: destroying it (rest, or the spice going away) stops the ticks.
  timer_ = clock_->repeating(seconds(demo ? 1 : 30), [this] { sample(); });
}

void HeskSpice::rest() {
  timer_.reset();
  history_.clear();
  emit historyChanged();
  if (assign(charge_, std::nullopt)) emit chargeChanged();
}

// A reading asks UPower under a 100 ms timeout and reads a few sysfs files,
// once every 30 seconds: it stays on the main thread with the views.
void HeskSpice::sample() {
  const std::optional<Charge> reading = reader_->read();
  if (assign(hasBattery_, reading.has_value())) emit hasBatteryChanged();
  // Without a battery the last reading and the history stay.
  if (!reading) return;
  if (assign(charge_, reading)) emit chargeChanged();
  history_.append(*reading);
  if (history_.size() > historyLength) history_.removeFirst();
  emit historyChanged();
}

QVariant HeskSpice::chargeValue() const { return charge_ ? QVariant::fromValue(*charge_) : QVariant(); }

QVariantList HeskSpice::historyList() const {
  QVariantList list;
  list.reserve(history_.size());
  for (const Charge& c : history_) list.append(QVariant::fromValue(c));
  return list;
}

QUrl HeskSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Hesk/HeskPanel.qml")); }
QUrl HeskSpice::menuSection() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Hesk/HeskMenuSection.qml")); }

#include "spices/Hesk/HeskSpice.h"

#include "kit/Environment.h"
#include "kit/Observable.h"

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
    : Spice(identity(), parent),
      clock_(context.clock),
      environment_(context.environment),
      source_(std::move(source)),
      reader_(*source_),
      back_(Handback::to(this)),
      workers_(1, context.quit) {
  history_.reserve(historyLength + 1);
}

HeskSpice::~HeskSpice() { back_->close(); }

void HeskSpice::steep() {
  if (timer_) return;
  sample();
  // Any value, the empty one too, means demo mode; asked at every steep.
  const bool demo = environment_ && environment_->has(QStringLiteral("ORVIK_DEMO"));
  // The handle is ours: destroying it (rest, or the spice going away) stops the ticks.
  timer_ = clock_->repeating(seconds(demo ? 1 : 30), [this] { sample(); });
}

void HeskSpice::rest() {
  timer_.reset();
  // A reading still out belongs to this steeping: it is dropped when it comes.
  ++steeping_;
  history_.clear();
  emit historyChanged();
  if (assign(charge_, std::nullopt)) emit chargeChanged();
}

void HeskSpice::sample() {
  if (sampling_) return;
  sampling_ = true;
  workers_.run([reader = reader_, back = back_, steeping = steeping_, self = this](std::stop_token stop) {
    const std::optional<Charge> reading = reader.read(stop);
    // Cut short, it is no reading; and no one waits for it any more.
    if (stop.stop_requested()) return;
    back->post([self, steeping, reading] { self->take(steeping, reading); });
  });
}

void HeskSpice::take(quint64 steeping, const std::optional<Charge>& reading) {
  sampling_ = false;
  if (steeping != steeping_) {
    // Taken before a rest; a steep since then is still owed its first reading.
    if (timer_) sample();
    return;
  }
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

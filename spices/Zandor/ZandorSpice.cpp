#include "spices/Zandor/ZandorSpice.h"

#include "kit/Observable.h"
#include "platform/PlatformWords.h"

namespace {

QVariantList variants(const QList<AudioDevice>& devices) {
  QVariantList list;
  list.reserve(devices.size());
  for (const AudioDevice& d : devices) list.append(QVariant::fromValue(d));
  return list;
}

}  // namespace

SpiceIdentity ZandorSpice::identity() {
  return {QStringLiteral("zandor"), tr("Zandor"), tr("Sound"), PlatformWords::soundSummary(),
          tr("Mint is clarity \u2014 the one that makes everything else legible. Zandor puts your sound where you "
             "meant it to go."),
          Wave::Three, false};
}

ZandorSpice::ZandorSpice(const Context& context, std::unique_ptr<AudioObjects> objects, QObject* parent)
    : Spice(identity(), parent),
      clock_(context.clock),
      objects_(std::move(objects)),
      audio_(*objects_) {
  connect(objects_.get(), &AudioObjects::changed, this, &ZandorSpice::soundSystemChanged);
  connect(objects_.get(), &AudioObjects::unavailable, this, [this](const QString& reason) {
    noSoundSystem_ = tr("Sound devices cannot be shown: the sound server's library could not be loaded (%1).")
                         .arg(reason);
    if (steeping_) emit unavailableChanged();
  });
}

ZandorSpice::~ZandorSpice() = default;

QUrl ZandorSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Zandor/ZandorPanel.qml")); }

QUrl ZandorSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Zandor/ZandorMenuSection.qml"));
}

void ZandorSpice::steep() {
  // Only while steeping does the spice hold a connection to the sound system.
  steeping_ = true;
  if (!noSoundSystem_.isEmpty()) emit unavailableChanged();
  objects_->start();
  refresh();
  if (!timer_) timer_ = clock_->repeating(seconds(2.0), [this] { refresh(); });
}

void ZandorSpice::rest() {
  timer_.reset();
  objects_->stop();
  steeping_ = false;
  if (!noSoundSystem_.isEmpty()) emit unavailableChanged();
  // Emptied in place: told even when they were empty.
  outputs_.clear();
  emit outputsChanged();
  inputs_.clear();
  emit inputsChanged();
  if (assign(volume_, std::nullopt)) emit volumeChanged();
  // muted keeps its value; the next refresh replaces it.
}

// The server answers a moment after the spice starts following it, so the
// refresh at steep finds nothing yet. Until the lists show something, its
// notice refreshes at once rather than at the next tick; once they do, the
// ticks alone read it, so a volume or mute just set shows until the next one.
void ZandorSpice::soundSystemChanged() {
  if (timer_ && outputs_.isEmpty() && inputs_.isEmpty()) refresh();
}

void ZandorSpice::refresh() {
  QList<AudioDevice> outputs;
  QList<AudioDevice> inputs;
  for (AudioDevice& d : audio_.devices()) (d.isInput ? inputs : outputs).append(std::move(d));
  if (assign(outputs_, std::move(outputs))) emit outputsChanged();
  if (assign(inputs_, std::move(inputs))) emit inputsChanged();
  std::optional<float> volume;
  bool muted = false;
  if (const auto current = currentOutput()) {
    volume = audio_.volume(current->id);
    muted = audio_.isMuted(current->id);
  }
  if (assign(volume_, volume)) emit volumeChanged();
  if (assign(muted_, muted)) emit mutedChanged();
}

void ZandorSpice::use(const AudioDevice& device) {
  // Whether it took shows in what the refresh reads.
  audio_.setDefault(device);
  refresh();
}

void ZandorSpice::setVolume(float value) {
  const auto current = currentOutput();
  if (!current) return;
  audio_.setVolume(value, current->id);
  if (assign(volume_, value)) emit volumeChanged();
}

void ZandorSpice::toggleMute() {
  const auto current = currentOutput();
  if (!current) return;
  audio_.setMuted(!muted_, current->id);
  // Flipped in place, whether the device took it or not.
  muted_ = !muted_;
  emit mutedChanged();
}

std::optional<AudioDevice> ZandorSpice::currentOutput() const {
  for (const AudioDevice& d : outputs_) {
    if (d.isDefault) return d;
  }
  return std::nullopt;
}

QVariantList ZandorSpice::outputList() const { return variants(outputs_); }
QVariantList ZandorSpice::inputList() const { return variants(inputs_); }

QVariant ZandorSpice::volumeValue() const { return volume_ ? QVariant(*volume_) : QVariant(); }

QVariant ZandorSpice::currentOutputValue() const {
  const auto current = currentOutput();
  return current ? QVariant::fromValue(*current) : QVariant();
}

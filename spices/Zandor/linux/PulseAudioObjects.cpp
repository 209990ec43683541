#include "spices/Zandor/linux/PulseAudioObjects.h"

#include "kit/ProgramModule.h"
#include "spices/Zandor/linux/SoundConnection.h"

#include <QMutexLocker>

#include <cstring>

namespace {

struct Value {
  qint32 status = AudioStatus::unknownProperty;
  QByteArray bytes;
  bool isName = false;
  QString name;
};

QByteArray bufferList(quint32 channels) {
  QByteArray block(AudioBufferList::headerSize, '\0');
  if (channels == 0) return block;  // a count of 0
  const quint32 count = 1;
  std::memcpy(block.data(), &count, sizeof count);
  QByteArray record(AudioBufferList::recordSize, '\0');
  std::memcpy(record.data(), &channels, sizeof channels);
  return block + record;
}

// The property's value in the picture.
Value lookup(const PulsePicture& p, quint32 object, AudioAddress a) {
  Value v;
  if (a.element != 0) return v;
  if (object == AudioObject::system) {
    if (a.scope != AudioProperty::global) return v;
    v.status = AudioStatus::ok;
    if (a.selector == AudioProperty::devices) {
      for (const PulseDevice& d : p.devices) v.bytes += audioBytes(d.id);
    } else if (a.selector == AudioProperty::defaultOutput) {
      v.bytes = audioBytes(p.defaultOutput);
    } else if (a.selector == AudioProperty::defaultInput) {
      v.bytes = audioBytes(p.defaultInput);
    } else {
      v.status = AudioStatus::unknownProperty;
    }
    return v;
  }
  const PulseDevice* d = p.find(object);
  if (!d) {
    v.status = AudioStatus::unknownObject;
    return v;
  }
  const bool global = a.scope == AudioProperty::global;
  const bool output = a.scope == AudioProperty::output;
  v.status = AudioStatus::ok;
  if (a.selector == AudioProperty::name && global) {
    v.isName = true;
    v.name = d->name;
  } else if (a.selector == AudioProperty::transport && global) {
    v.bytes = audioBytes(d->transport);
  } else if (a.selector == AudioProperty::streamConfiguration && (output || a.scope == AudioProperty::input)) {
    v.bytes = bufferList(output == d->isSink ? d->channels : 0);
  } else if (a.selector == AudioProperty::volume && output && d->isSink) {
    v.bytes = audioBytes(d->volume);
  } else if (a.selector == AudioProperty::mute && output && d->isSink) {
    v.bytes = audioBytes(quint32(d->muted ? 1 : 0));
  } else {
    v.status = AudioStatus::unknownProperty;
  }
  return v;
}

}  // namespace

PulseAudioObjects::PulseAudioObjects(QString module, QObject* parent)
    : AudioObjects(parent),
      module_(std::move(module)),
      picture_(std::make_shared<PulsePicture>()),
      handback_(Handback::to(this)) {}

PulseAudioObjects::~PulseAudioObjects() {
  handback_->close();
  if (connection_) connection_->stop();
}

QString PulseAudioObjects::besideProgram() {
  return ProgramModule::besideProgram(ORVIK_SOUND_SERVER_FROM_PROGRAM);
}

void PulseAudioObjects::start() {
  wanted_ = true;
  if (connection_) return connection_->start();
  if (loading_ || missing_) return;
  loading_ = true;
  loader_.run([module = module_, handback = handback_, self = this](std::stop_token) {
    // libpulse and the dozen libraries under it take the loader a few
    // milliseconds: off the main thread.
    const ProgramModule::Loaded loaded = ProgramModule::load(module, makeSoundConnectionSymbol);
    const auto make = reinterpret_cast<MakeSoundConnection>(loaded.entry);
    // `self` is used only on its own thread, and only while it is there.
    handback->post([self, make, error = loaded.error] {
      self->loaded(make ? make([self](auto picture) { self->accept(std::move(picture)); }) : nullptr, error);
    });
  });
}

void PulseAudioObjects::loaded(SoundConnection* connection, const QString& error) {
  loading_ = false;
  if (!connection) {
    missing_ = true;
    emit unavailable(error);
    return;
  }
  connection_.reset(connection);
  if (wanted_) connection_->start();
}

void PulseAudioObjects::stop() {
  wanted_ = false;
  if (connection_) connection_->stop();
}

bool PulseAudioObjects::isConnected() const { return picture()->connected; }

int PulseAudioObjects::connectionAttempts() const { return connection_ ? connection_->attempts() : 0; }

std::shared_ptr<const PulsePicture> PulseAudioObjects::picture() const {
  QMutexLocker locker(&lock_);
  return picture_;
}

void PulseAudioObjects::accept(std::shared_ptr<const PulsePicture> picture) {
  {
    QMutexLocker locker(&lock_);
    picture_ = std::move(picture);
  }
  // One notice for a burst of changes; dropped with this object if it is gone.
  if (!changePosted_.exchange(true)) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          changePosted_ = false;
          emit changed();
        },
        Qt::QueuedConnection);
  }
}

bool PulseAudioObjects::hasProperty(quint32 object, AudioAddress address) const {
  return lookup(*picture(), object, address).status == AudioStatus::ok;
}

qint32 PulseAudioObjects::propertyDataSize(quint32 object, AudioAddress address, quint32& size) const {
  const Value v = lookup(*picture(), object, address);
  if (v.status == AudioStatus::ok) size = v.isName ? AudioName::size : quint32(v.bytes.size());
  return v.status;
}

qint32 PulseAudioObjects::propertyData(quint32 object, AudioAddress address, quint32& size, void* data) const {
  const Value v = lookup(*picture(), object, address);
  if (v.status != AudioStatus::ok) return v.status;
  if (v.isName) {
    if (size < AudioName::size) return AudioStatus::badSize;
    AudioName::store(data, v.name);
    size = AudioName::size;
    return AudioStatus::ok;
  }
  quint32 bytes = quint32(v.bytes.size());
  // The device list may have grown since its size was asked: as many whole
  // ids as fit. Every other value fits whole or not at all.
  if (address.selector == AudioProperty::devices && object == AudioObject::system)
    bytes = std::min(bytes, size / quint32(sizeof(quint32)) * quint32(sizeof(quint32)));
  else if (size < bytes)
    return AudioStatus::badSize;
  if (bytes > 0) std::memcpy(data, v.bytes.constData(), bytes);
  size = bytes;
  return AudioStatus::ok;
}

qint32 PulseAudioObjects::setPropertyData(quint32 object, AudioAddress address, quint32 size, const void* data) {
  const Value v = lookup(*picture(), object, address);
  if (v.status != AudioStatus::ok) return v.status;
  const quint32 selector = address.selector;
  const bool settable = selector == AudioProperty::defaultOutput || selector == AudioProperty::defaultInput ||
                        selector == AudioProperty::volume || selector == AudioProperty::mute;
  if (!settable) return AudioStatus::unknownProperty;
  if (size != 4) return AudioStatus::badSize;
  if (!connection_) return AudioStatus::refused;
  bool accepted = false;
  if (selector == AudioProperty::volume) {
    float value = 0;
    std::memcpy(&value, data, sizeof value);
    accepted = connection_->setVolume(object, value);
  } else {
    quint32 value = 0;
    std::memcpy(&value, data, sizeof value);
    if (selector == AudioProperty::mute)
      accepted = value <= 1 && connection_->setMuted(object, value == 1);
    else
      accepted = connection_->setDefault(selector == AudioProperty::defaultOutput, value);
  }
  return accepted ? AudioStatus::ok : AudioStatus::refused;
}

#include "spices/Zandor/testing/FakeAudioObjects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr auto global = AudioAddress::global;
constexpr auto output = AudioAddress::output;

}  // namespace

FakeAudioObjects::FakeAudioObjects(QObject* parent) : AudioObjects(parent) {
  property(AudioObject::system, global(AudioProperty::devices));
  setDefault(false, AudioObject::none);
  setDefault(true, AudioObject::none);
}

const FakeAudioObjects::Property* FakeAudioObjects::find(quint32 object, AudioAddress address) const {
  // Stopped, only the system object answers, with no devices and no defaults.
  if (!started_) {
    static const Property none;
    static const Property zero{audioBytes(quint32(0)), {}, {}, AudioStatus::ok, AudioStatus::ok, AudioStatus::ok};
    if (object != AudioObject::system || address.scope != AudioProperty::global || address.element != 0) return nullptr;
    if (address.selector == AudioProperty::devices) return &none;
    if (address.selector == AudioProperty::defaultOutput || address.selector == AudioProperty::defaultInput)
      return &zero;
    return nullptr;
  }
  const auto it = properties_.find({object, address});
  return it == properties_.end() ? nullptr : &it->second;
}

bool FakeAudioObjects::hasProperty(quint32 object, AudioAddress address) const { return find(object, address); }

qint32 FakeAudioObjects::propertyDataSize(quint32 object, AudioAddress address, quint32& size) const {
  const Property* p = find(object, address);
  if (!p) return AudioStatus::unknownProperty;
  if (p->sizeStatus != AudioStatus::ok) return p->sizeStatus;
  size = p->reportedSize.value_or(p->name ? AudioName::size : quint32(p->bytes.size()));
  return AudioStatus::ok;
}

qint32 FakeAudioObjects::propertyData(quint32 object, AudioAddress address, quint32& size, void* data) const {
  const Property* p = find(object, address);
  if (!p) return AudioStatus::unknownProperty;
  if (p->readStatus != AudioStatus::ok) return p->readStatus;
  if (p->name) {
    if (size < AudioName::size) return AudioStatus::badSize;
    AudioName::store(data, *p->name);
    size = AudioName::size;
    return AudioStatus::ok;
  }
  size = std::min(size, quint32(p->bytes.size()));
  if (size > 0) std::memcpy(data, p->bytes.constData(), size);
  return AudioStatus::ok;
}

qint32 FakeAudioObjects::setPropertyData(quint32 object, AudioAddress address, quint32 size, const void* data) {
  const QByteArray bytes = size > 0 ? QByteArray(static_cast<const char*>(data), size) : QByteArray();
  writes.append({object, address, bytes});
  const auto it = started_ ? properties_.find({object, address}) : properties_.end();
  if (it == properties_.end()) return AudioStatus::unknownProperty;
  if (it->second.writeStatus != AudioStatus::ok) return it->second.writeStatus;
  if (address.selector == AudioProperty::volume) {
    float value = 0;
    if (size != sizeof value) return AudioStatus::badSize;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return AudioStatus::refused;
  }
  it->second.bytes = bytes;
  // Queued, as the server backend's notice arrives.
  QMetaObject::invokeMethod(this, &AudioObjects::changed, Qt::QueuedConnection);
  return AudioStatus::ok;
}

void FakeAudioObjects::addDevice(quint32 id, const QString& name, quint32 transport, quint32 outputChannels,
                                 quint32 inputChannels) {
  property(id, global(AudioProperty::name)).name = name;
  property(id, global(AudioProperty::transport)).bytes = audioBytes(transport);
  setBufferList(id, AudioProperty::output, 1, {outputChannels});
  setBufferList(id, AudioProperty::input, 1, {inputChannels});
  property(id, output(AudioProperty::volume)).bytes = audioBytes(0.5f);
  property(id, output(AudioProperty::mute)).bytes = audioBytes(quint32(0));
  property(AudioObject::system, global(AudioProperty::devices)).bytes.append(audioBytes(id));
}

void FakeAudioObjects::setDefault(bool input, quint32 id) {
  property(AudioObject::system, global(input ? AudioProperty::defaultInput : AudioProperty::defaultOutput)).bytes =
      audioBytes(id);
}

void FakeAudioObjects::setBufferList(quint32 id, quint32 scope, quint32 count, const QList<quint32>& channels) {
  QByteArray block(AudioBufferList::headerSize + channels.size() * AudioBufferList::recordSize, '\0');
  std::memcpy(block.data(), &count, sizeof count);
  for (qsizetype i = 0; i < channels.size(); ++i)
    std::memcpy(block.data() + AudioBufferList::headerSize + i * AudioBufferList::recordSize, &channels[i],
                sizeof(quint32));
  property(id, {AudioProperty::streamConfiguration, scope, 0}).bytes = block;
}

std::optional<float> FakeAudioObjects::storedVolume(quint32 id) const {
  const auto it = properties_.find({id, output(AudioProperty::volume)});
  if (it == properties_.end() || it->second.bytes.size() != sizeof(float)) return std::nullopt;
  float value = 0;
  std::memcpy(&value, it->second.bytes.constData(), sizeof value);
  return value;
}

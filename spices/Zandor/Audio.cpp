#include "spices/Zandor/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr auto global = AudioAddress::global;
constexpr auto output = AudioAddress::output;

}  // namespace

QList<AudioDevice> Audio::devices() const {
  const AudioAddress list = global(AudioProperty::devices);
  quint32 size = 0;
  if (objects_.propertyDataSize(AudioObject::system, list, size) != AudioStatus::ok) return {};
  // Slots the read leaves unwritten keep 0, which names no device.
  std::vector<quint32> ids(size / sizeof(quint32), AudioObject::none);
  quint32 bytes = quint32(ids.size() * sizeof(quint32));
  if (objects_.propertyData(AudioObject::system, list, bytes, ids.data()) != AudioStatus::ok) return {};

  const quint32 defaultOutput = defaultDevice(false);
  const quint32 defaultInput = defaultDevice(true);
  QList<AudioDevice> result;
  for (const quint32 id : ids) {
    const QString deviceName = name(id);
    if (deviceName.isEmpty()) continue;
    const QString transport = transportName(id);
    if (channels(id, AudioProperty::output) >= 1) result.append({id, deviceName, false, transport, id == defaultOutput});
    if (channels(id, AudioProperty::input) >= 1) result.append({id, deviceName, true, transport, id == defaultInput});
  }
  return result;
}

quint32 Audio::defaultDevice(bool input) const {
  quint32 id = AudioObject::none;
  quint32 size = sizeof id;
  // A failed read leaves the 0.
  objects_.propertyData(AudioObject::system, global(input ? AudioProperty::defaultInput : AudioProperty::defaultOutput),
                        size, &id);
  return id;
}

bool Audio::setDefault(const AudioDevice& device) const {
  const quint32 id = device.id;
  return objects_.setPropertyData(AudioObject::system,
                                  global(device.isInput ? AudioProperty::defaultInput : AudioProperty::defaultOutput),
                                  sizeof id, &id) == AudioStatus::ok;
}

std::optional<float> Audio::volume(quint32 device) const {
  const AudioAddress address = output(AudioProperty::volume);
  if (!objects_.hasProperty(device, address)) return std::nullopt;
  float value = 0;
  quint32 size = sizeof value;
  if (objects_.propertyData(device, address, size, &value) != AudioStatus::ok) return std::nullopt;
  return value;
}

bool Audio::setVolume(float value, quint32 device) const {
  const AudioAddress address = output(AudioProperty::volume);
  if (!objects_.hasProperty(device, address)) return false;
  float clamped = std::isnan(value) ? 1.0f : std::min(value, 1.0f);
  if (clamped < 0.0f) clamped = 0.0f;
  return objects_.setPropertyData(device, address, sizeof clamped, &clamped) == AudioStatus::ok;
}

bool Audio::isMuted(quint32 device) const {
  const AudioAddress address = output(AudioProperty::mute);
  if (!objects_.hasProperty(device, address)) return false;
  quint32 value = 0;
  quint32 size = sizeof value;
  objects_.propertyData(device, address, size, &value);
  return value == 1;
}

bool Audio::setMuted(bool muted, quint32 device) const {
  const AudioAddress address = output(AudioProperty::mute);
  if (!objects_.hasProperty(device, address)) return false;
  const quint32 value = muted ? 1 : 0;
  return objects_.setPropertyData(device, address, sizeof value, &value) == AudioStatus::ok;
}

QString Audio::transportWord(quint32 code) {
  switch (code) {
    case fourCC("airp"): return QStringLiteral("AirPlay");
    case fourCC("blea"):
    case fourCC("blue"): return QStringLiteral("Bluetooth");
    case fourCC("bltn"): return QStringLiteral("Built in");
    case fourCC("dprt"): return QStringLiteral("DisplayPort");
    case fourCC("grup"):
    case fourCC("virt"): return QStringLiteral("Virtual");
    case fourCC("hdmi"): return QStringLiteral("HDMI");
    case fourCC("thun"): return QStringLiteral("Thunderbolt");
    case fourCC("usb "): return QStringLiteral("USB");
    default: return QStringLiteral("Other");
  }
}

qint64 Audio::channelCount(const std::byte* block, quint32 size) {
  if (size < AudioBufferList::headerSize) return 0;
  quint32 count = 0;
  std::memcpy(&count, block, sizeof count);
  const quint32 fits = (size - AudioBufferList::headerSize) / AudioBufferList::recordSize;
  qint64 sum = 0;
  for (quint32 i = 0; i < std::min(count, fits); ++i) {
    quint32 channels = 0;
    std::memcpy(&channels, block + AudioBufferList::headerSize + std::size_t(i) * AudioBufferList::recordSize,
                sizeof channels);
    sum += channels;
  }
  return sum;
}

QString Audio::name(quint32 device) const {
  alignas(QString*) std::byte slot[AudioName::size]{};
  quint32 size = AudioName::size;
  if (objects_.propertyData(device, global(AudioProperty::name), size, slot) != AudioStatus::ok) return {};
  if (size != AudioName::size) return {};
  const auto owned = AudioName::take(slot);
  return owned ? *owned : QString();
}

QString Audio::transportName(quint32 device) const {
  quint32 code = 0;
  quint32 size = sizeof code;
  if (objects_.propertyData(device, global(AudioProperty::transport), size, &code) != AudioStatus::ok)
    return QStringLiteral("Unknown");
  return transportWord(code);
}

qint64 Audio::channels(quint32 device, quint32 scope) const {
  const AudioAddress address{AudioProperty::streamConfiguration, scope, 0};
  quint32 size = 0;
  if (objects_.propertyDataSize(device, address, size) != AudioStatus::ok || size == 0) return 0;
  std::vector<std::byte> block(size);
  quint32 written = size;
  if (objects_.propertyData(device, address, written, block.data()) != AudioStatus::ok) return 0;
  return channelCount(block.data(), std::min(written, size));
}

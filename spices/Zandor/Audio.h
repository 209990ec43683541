#pragma once

#include "spices/Zandor/AudioDevice.h"
#include "spices/Zandor/AudioObjects.h"

#include <QList>

#include <cstddef>
#include <optional>

// The device layer: the flat device list, the two defaults, and the main
// output volume and mute of one device, read afresh from the sound system on
// every call. It keeps no state and raises no error: a failure comes back as
// an empty list, no value, false, the id 0 or the word "Unknown".
class Audio {
 public:
  explicit Audio(AudioObjects& objects) : objects_(objects) {}

  // Every output and input entry of every named device, in the system's
  // order, a device's output before its input.
  QList<AudioDevice> devices() const;
  // The default input (true) or output device's id; 0 when unreadable.
  quint32 defaultDevice(bool input) const;
  // Makes the entry's device the default of the entry's direction.
  bool setDefault(const AudioDevice& device) const;
  // The main output volume as reported, unclamped; none without one.
  std::optional<float> volume(quint32 device) const;
  // Writes the value clamped to 0…1 (NaN as 1); false, writing nothing,
  // without a main output volume.
  bool setVolume(float value, quint32 device) const;
  bool isMuted(quint32 device) const;
  bool setMuted(bool muted, quint32 device) const;

  // The display word for a transport code ('usb ' is "USB", …); "Other" for
  // a code it does not know.
  static QString transportWord(quint32 code);
  // The channels of a buffer list of `size` bytes, added up. Records past the
  // block are never read, whatever its count says; under 8 bytes there is no
  // list at all.
  static qint64 channelCount(const std::byte* block, quint32 size);

 private:
  QString name(quint32 device) const;
  QString transportName(quint32 device) const;
  qint64 channels(quint32 device, quint32 scope) const;

  AudioObjects& objects_;
};

#pragma once

#include "kit/Context.h"
#include "kit/testing/ManualClock.h"
#include "spices/Zandor/ZandorSpice.h"
#include "spices/Zandor/testing/FakeAudioObjects.h"

#include <QStringList>

#include <cstring>
#include <memory>

// The spice on a fake sound system of three devices (speakers and microphone
// the defaults) and the manual clock.
struct ZandorFixture {
  static constexpr quint32 speakers = 10;    // output only
  static constexpr quint32 headset = 11;     // output and input
  static constexpr quint32 microphone = 12;  // input only

  ManualClock clock;
  Context context{&clock, nullptr, nullptr, {}};
  std::unique_ptr<FakeAudioObjects> made = std::make_unique<FakeAudioObjects>();
  FakeAudioObjects& objects = *made;
  ZandorSpice spice{context, std::move(made)};

  ZandorFixture() {
    objects.addDevice(speakers, QStringLiteral("Speakers"), fourCC("bltn"), 2, 0);
    objects.addDevice(headset, QStringLiteral("Headset"), fourCC("usb "), 2, 1);
    objects.addDevice(microphone, QStringLiteral("Microphone"), fourCC("bltn"), 0, 1);
    objects.setDefault(false, speakers);
    objects.setDefault(true, microphone);
  }
  void tick() { clock.advance(seconds(2)); }
  // Changed on the device, as another program would.
  void setDeviceVolume(quint32 id, float volume) {
    objects.property(id, AudioAddress::output(AudioProperty::volume)).bytes = audioBytes(volume);
  }
  void setDeviceMute(quint32 id, quint32 mute) {
    objects.property(id, AudioAddress::output(AudioProperty::mute)).bytes = audioBytes(mute);
  }
  quint32 deviceMute(quint32 id) {
    quint32 value = 0;
    std::memcpy(&value, objects.property(id, AudioAddress::output(AudioProperty::mute)).bytes.constData(),
                sizeof value);
    return value;
  }
  // "<id>" per entry, "*" after the default.
  static QStringList marks(const QList<AudioDevice>& devices) {
    QStringList out;
    for (const AudioDevice& d : devices) out << QString::number(d.id) + (d.isDefault ? QStringLiteral("*") : QString());
    return out;
  }
};

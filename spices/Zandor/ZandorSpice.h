#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Spice.h"
#include "spices/Zandor/Audio.h"
#include "spices/Zandor/AudioDevice.h"
#include "spices/Zandor/AudioObjects.h"

#include <QList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

// The sound-device switcher: while it steeps it reads the devices, and the
// default output's volume and mute, every 2 seconds; it makes a device the
// default and sets that volume and mute. It stores nothing: the sound
// server's defaults, volume and mute are what outlives the program.
class ZandorSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the shell")
  Q_PROPERTY(QVariantList outputs READ outputList NOTIFY outputsChanged)
  Q_PROPERTY(QVariantList inputs READ inputList NOTIFY inputsChanged)
  // A number, or undefined when there is no current output or it has no volume.
  Q_PROPERTY(QVariant volume READ volumeValue NOTIFY volumeChanged)
  Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
  // An audioDevice, or undefined.
  Q_PROPERTY(QVariant currentOutput READ currentOutputValue NOTIFY outputsChanged)
  // Why no device can be shown at all while it steeps; empty when they can.
  Q_PROPERTY(QString unavailable READ unavailable NOTIFY unavailableChanged)

 public:
  // `objects` must not be null: the sound system the spice follows.
  ZandorSpice(const Context& context, std::unique_ptr<AudioObjects> objects, QObject* parent = nullptr);
  ~ZandorSpice() override;

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;

  // Reads the devices, the volume and the mute anew.
  void refresh();
  // Makes the entry's device the default of its direction, then refreshes.
  Q_INVOKABLE void use(const AudioDevice& device);
  // Sets the current output's volume (the device takes it clamped to 0…1)
  // and shows the value as given until the next refresh.
  Q_INVOKABLE void setVolume(float value);
  Q_INVOKABLE void toggleMute();

  const QList<AudioDevice>& outputs() const { return outputs_; }
  const QList<AudioDevice>& inputs() const { return inputs_; }
  std::optional<float> volume() const { return volume_; }
  bool muted() const { return muted_; }
  // The first output marked default.
  std::optional<AudioDevice> currentOutput() const;

  QVariantList outputList() const;
  QVariantList inputList() const;
  QVariant volumeValue() const;
  QVariant currentOutputValue() const;
  QString unavailable() const { return steeping_ ? noSoundSystem_ : QString(); }

 signals:
  void outputsChanged();
  void inputsChanged();
  void volumeChanged();
  void mutedChanged();
  void unavailableChanged();

 private:
  static SpiceIdentity identity();
  void soundSystemChanged();

  Clock* clock_;
  std::unique_ptr<AudioObjects> objects_;
  Audio audio_;
  Timer timer_;
  QList<AudioDevice> outputs_;
  QList<AudioDevice> inputs_;
  std::optional<float> volume_;
  bool muted_ = false;
  bool steeping_ = false;
  QString noSoundSystem_;  // once the sound system said it cannot be reached
};

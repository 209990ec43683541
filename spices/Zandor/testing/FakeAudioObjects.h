#pragma once

#include "spices/Zandor/AudioObjects.h"

#include <QByteArray>
#include <QList>

#include <map>
#include <optional>
#include <utility>

// The four property calls over a table that tests fill in: any value, any
// failure, a size query that disagrees with the data. Like the sound server
// backend it knows no device while stopped, refuses a volume that is not a
// finite number, and tells of an accepted write later, through the event loop.
class FakeAudioObjects final : public AudioObjects {
  Q_OBJECT
 public:
  struct Property {
    QByteArray bytes;
    std::optional<QString> name;  // a name property hands out an owned reference
    std::optional<quint32> reportedSize;  // what the size query says, when not bytes' size
    qint32 sizeStatus = AudioStatus::ok;
    qint32 readStatus = AudioStatus::ok;
    qint32 writeStatus = AudioStatus::ok;
  };
  struct Write {
    quint32 object;
    AudioAddress address;
    QByteArray bytes;
  };

  explicit FakeAudioObjects(QObject* parent = nullptr);

  void start() override { started_ = true; }
  void stop() override { started_ = false; }
  bool isStarted() const { return started_; }

  bool hasProperty(quint32 object, AudioAddress address) const override;
  qint32 propertyDataSize(quint32 object, AudioAddress address, quint32& size) const override;
  qint32 propertyData(quint32 object, AudioAddress address, quint32& size, void* data) const override;
  qint32 setPropertyData(quint32 object, AudioAddress address, quint32 size, const void* data) override;

  // The property, made empty when it is not there yet.
  Property& property(quint32 object, AudioAddress address) { return properties_[{object, address}]; }
  void remove(quint32 object, AudioAddress address) { properties_.erase({object, address}); }

  // A device with a name, a transport code, channels per direction (0: that
  // direction's configuration lists one buffer of 0 channels) and a main
  // output volume and mute; appended to the system's device list.
  void addDevice(quint32 id, const QString& name, quint32 transport, quint32 outputChannels, quint32 inputChannels);
  void setDefault(bool input, quint32 id);
  void setBufferList(quint32 id, quint32 scope, quint32 count, const QList<quint32>& channels);
  std::optional<float> storedVolume(quint32 id) const;

  QList<Write> writes;  // every write that reached the fake, refused ones too

 private:
  using Key = std::pair<quint32, AudioAddress>;
  const Property* find(quint32 object, AudioAddress address) const;

  std::map<Key, Property> properties_;
  bool started_ = false;
};

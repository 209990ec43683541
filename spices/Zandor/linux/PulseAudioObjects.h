#pragma once

#include "spices/Zandor/AudioObjects.h"
#include "spices/Zandor/linux/PulsePicture.h"

#include <QMutex>

#include <atomic>
#include <memory>

class PulseConnection;

// The four property calls answered by the sound server through libpulse
// (PulseAudio, or PipeWire's pulse server). Sinks are outputs, sources
// other than monitors inputs; each gets an id of our own. The calls answer at
// once from the latest picture of the server; with no server there are no
// devices.
class PulseAudioObjects final : public AudioObjects {
  Q_OBJECT
 public:
  explicit PulseAudioObjects(QObject* parent = nullptr);
  ~PulseAudioObjects() override;

  void start() override;
  void stop() override;

  bool hasProperty(quint32 object, AudioAddress address) const override;
  qint32 propertyDataSize(quint32 object, AudioAddress address, quint32& size) const override;
  qint32 propertyData(quint32 object, AudioAddress address, quint32& size, void* data) const override;
  qint32 setPropertyData(quint32 object, AudioAddress address, quint32 size, const void* data) override;

  // Whether the picture is a connected server's.
  bool isConnected() const;
  // Connections to the server begun so far.
  int connectionAttempts() const;

 private:
  std::shared_ptr<const PulsePicture> picture() const;
  void accept(std::shared_ptr<const PulsePicture> picture);

  mutable QMutex lock_;
  std::shared_ptr<const PulsePicture> picture_;  // guarded by lock_
  std::atomic<bool> changePosted_{false};
  std::unique_ptr<PulseConnection> connection_;
};

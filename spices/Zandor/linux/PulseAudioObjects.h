#pragma once

#include "kit/Workers.h"
#include "spices/Zandor/AudioObjects.h"
#include "spices/Zandor/linux/PulsePicture.h"

#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>

class SoundConnection;

// The four property calls answered by the sound server through libpulse
// (PulseAudio, or PipeWire's pulse server), in the sound server's module.
// Sinks are outputs, sources other than monitors inputs; each gets an id of
// our own. The calls answer at once from the latest picture of the server;
// with no server there are no devices.
//
// The module is loaded by the first start, on a thread of its own, once a
// process; until it is there, or where it cannot be loaded (said once by
// unavailable()), there are no devices either.
class PulseAudioObjects final : public AudioObjects {
  Q_OBJECT
 public:
  // `module` is the path of orvik-soundserver.so.
  explicit PulseAudioObjects(QString module, QObject* parent = nullptr);
  ~PulseAudioObjects() override;

  // Where the running program's own module is: beside it, in the build
  // tree and in an install alike. Never taken from the environment.
  static QString besideProgram();

  void start() override;
  void stop() override;

  bool hasProperty(quint32 object, AudioAddress address) const override;
  qint32 propertyDataSize(quint32 object, AudioAddress address, quint32& size) const override;
  qint32 propertyData(quint32 object, AudioAddress address, quint32& size, void* data) const override;
  qint32 setPropertyData(quint32 object, AudioAddress address, quint32 size, const void* data) override;

  // Whether the picture is a connected server's (never before the module is loaded).
  bool isConnected() const;
  // Connections to the server begun so far.
  int connectionAttempts() const;

 private:
  std::shared_ptr<const PulsePicture> picture() const;
  void accept(std::shared_ptr<const PulsePicture> picture);

  void loaded(SoundConnection* connection, const QString& error);

  const QString module_;
  mutable QMutex lock_;
  std::shared_ptr<const PulsePicture> picture_;  // guarded by lock_
  std::atomic<bool> changePosted_{false};
  bool wanted_ = false;  // started and not stopped since
  bool loading_ = false;
  bool missing_ = false;
  std::unique_ptr<SoundConnection> connection_;  // once the module is loaded
  std::shared_ptr<Handback> handback_;
  // Gone first: waits for a load under way.
  Workers loader_{1};
};

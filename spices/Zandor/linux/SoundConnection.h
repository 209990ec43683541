#pragma once

#include "spices/Zandor/linux/PulsePicture.h"

#include <functional>
#include <memory>

// What the sound server's module (orvik-soundserver.so) offers the program:
// libpulse and the libraries under it are linked there alone, so a program
// whose sound switcher rests never maps them. Nothing of Qt's object model
// crosses: only Qt's values, with the one Qt both sides link.
//
// A connection to the sound server on a thread of its own; see
// PulseConnection for how it follows the server and sends writes.
class SoundConnection {
 public:
  // Runs on the connection's thread or in a write, under the connection's
  // lock: it must only store the picture.
  using Publish = std::function<void(std::shared_ptr<const PulsePicture>)>;

  virtual ~SoundConnection() = default;

  virtual void start() = 0;
  virtual void stop() = 0;
  // Connections begun so far, each one done asking (any thread may look).
  virtual int attempts() const = 0;
  // Each false when there is no such device or no connection.
  virtual bool setDefault(bool output, quint32 id) = 0;
  virtual bool setVolume(quint32 id, float volume) = 0;  // false too for one not finite or below 0
  virtual bool setMuted(quint32 id, bool muted) = 0;
};

// The module's one entry point: a new stopped connection, owned by the caller.
using MakeSoundConnection = SoundConnection* (*)(SoundConnection::Publish);
inline constexpr char makeSoundConnectionSymbol[] = "orvik_make_sound_connection";

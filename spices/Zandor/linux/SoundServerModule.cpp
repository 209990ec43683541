// The sound server's module: libpulse behind SoundConnection.
#include "spices/Zandor/linux/PulseConnection.h"
#include "spices/Zandor/linux/SoundConnection.h"

extern "C" __attribute__((visibility("default"))) SoundConnection* orvik_make_sound_connection(
    SoundConnection::Publish publish) {
  return new PulseConnection(std::move(publish));
}

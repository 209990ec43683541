#pragma once

#include <QString>

#include <vector>

// One sink (an output) or one non-monitor source (an input) of the sound server.
struct PulseDevice {
  quint32 id = 0;  // ours: 2 and up, in one number space for sinks and sources
  bool isSink = true;
  QString name;  // the server's description of it
  quint32 channels = 0;
  quint32 transport = 0;  // a code of Audio::transportWord
  float volume = 0;  // the loudest channel over the normal volume; above 1 is boost
  bool muted = false;
};

// What the sound server looked like last, handed over whole from its thread.
struct PulsePicture {
  std::vector<PulseDevice> devices;  // sinks by the server's index, then sources by index
  quint32 defaultOutput = 0;
  quint32 defaultInput = 0;
  bool connected = false;

  const PulseDevice* find(quint32 id) const {
    for (const PulseDevice& d : devices) {
      if (d.id == id) return &d;
    }
    return nullptr;
  }
};

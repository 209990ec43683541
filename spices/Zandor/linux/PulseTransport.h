#pragma once

#include <QByteArray>
#include <QHash>

// What a sound server's device says about how it is attached.
struct PulseDeviceTraits {
  bool isSink = true;
  QByteArray driver;
  QByteArray activePort;  // the active port's name, if it has ports
  QHash<QByteArray, QByteArray> properties;
};

// The transport code of a device, for Audio::transportWord. Tested in this
// order: a Bluetooth or USB bus; an HDMI port or profile; an AirPlay (RAOP)
// sink; a null device or a combined sink, virtual; an internal form factor
// or a PCI bus, built in; anything else, other.
quint32 pulseTransportCode(const PulseDeviceTraits& device);

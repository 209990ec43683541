#include "spices/Zandor/linux/PulseTransport.h"

#include "spices/Zandor/AudioObjects.h"

#include <algorithm>

namespace {

bool mentionsHdmi(const QByteArray& text) { return text.toLower().contains("hdmi"); }

bool isAirPlay(const PulseDeviceTraits& d) {
  if (!d.isSink) return false;
  // PulseAudio names its RAOP module as the driver; PipeWire's RAOP sink
  // carries raop.* properties instead.
  if (d.driver.contains("raop")) return true;
  const auto keys = d.properties.keys();
  return std::any_of(keys.begin(), keys.end(), [](const QByteArray& k) { return k.startsWith("raop."); });
}

bool isVirtual(const PulseDeviceTraits& d) {
  const auto& p = d.properties;
  // Null devices: PulseAudio's class them "abstract", PipeWire's come from one factory.
  if (p.value("device.class") == "abstract" || p.value("factory.name") == "support.null-audio-sink") return true;
  // Combined sinks: PulseAudio's list their slaves, PipeWire marks its own virtual.
  return d.isSink && (p.contains("combine.slaves") || p.value("node.virtual") == "true");
}

}  // namespace

quint32 pulseTransportCode(const PulseDeviceTraits& d) {
  const QByteArray bus = d.properties.value("device.bus");
  if (bus == "bluetooth") return fourCC("blue");
  if (bus == "usb") return fourCC("usb ");
  if (mentionsHdmi(d.activePort) || mentionsHdmi(d.properties.value("device.profile.name"))) return fourCC("hdmi");
  if (isAirPlay(d)) return fourCC("airp");
  if (isVirtual(d)) return fourCC("virt");
  if (d.properties.value("device.form_factor") == "internal" || bus == "pci") return fourCC("bltn");
  return fourCC("othr");
}

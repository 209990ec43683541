#include "spices/Zandor/VolumePercent.h"

#include <cmath>

namespace {
constexpr double normal = 65536.0;  // the sound server's raw 100%
}

std::optional<int> volumePercent(float volume) {
  // As the sound server's own tools print it: the raw volume the device holds
  // (the volume times the raw 100%, rounded, as it is set), then percent half up.
  // Every step is exact in doubles, so the raw volume's figure is pactl's.
  const double raw = std::round(std::fabs(double(volume)) * normal);
  const double percent = std::copysign(std::floor((raw * 100.0 + normal / 2) / normal), double(volume));
  // Converting a double outside int's range (or NaN) is undefined.
  if (!std::isfinite(percent) || percent < -2147483648.0 || percent >= 2147483648.0) return std::nullopt;
  return static_cast<int>(percent);
}

QString VolumeFigures::percent(float volume) const {
  const auto whole = volumePercent(volume);
  return whole ? tr("%1%").arg(*whole) : QStringLiteral("\u2014");
}

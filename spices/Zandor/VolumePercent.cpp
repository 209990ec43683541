#include "spices/Zandor/VolumePercent.h"

#include <cmath>

std::optional<int> volumePercent(float volume) {
  const float percent = std::trunc(volume * 100.0f);
  // Converting a float outside int's range (or NaN) is undefined.
  if (!std::isfinite(percent) || percent < -2147483648.0f || percent >= 2147483648.0f) return std::nullopt;
  return static_cast<int>(percent);
}

QString VolumeFigures::percent(float volume) const {
  const auto whole = volumePercent(volume);
  return whole ? tr("%1%").arg(*whole) : QStringLiteral("\u2014");
}

#include "app/Waves.h"

#include "kit/Wave.h"

QList<int> Waves::all() {
  QList<int> raws;
  for (Wave w : allWaves) raws << static_cast<int>(w);
  return raws;
}

QString Waves::title(int wave) {
  const auto w = waveFromRaw(wave);
  return w ? waveTitle(*w) : QString();
}

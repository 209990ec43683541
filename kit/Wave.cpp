#include "kit/Wave.h"

std::optional<Wave> waveFromRaw(int raw) {
  if (raw < 1 || raw > 3) return std::nullopt;
  return static_cast<Wave>(raw);
}

QString waveTitle(Wave wave) {
  switch (wave) {
    case Wave::One:
      return QStringLiteral("In the cup");
    case Wave::Two:
      return QStringLiteral("Next batch");
    case Wave::Three:
      return QStringLiteral("Later");
  }
  return {};
}

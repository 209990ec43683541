#include "kit/Wave.h"

#include <QCoreApplication>

std::optional<Wave> waveFromRaw(int raw) {
  if (raw < 1 || raw > 3) return std::nullopt;
  return static_cast<Wave>(raw);
}

QString waveTitle(Wave wave) {
  switch (wave) {
    case Wave::One:
      return QCoreApplication::translate("Wave", "In the cup");
    case Wave::Two:
      return QCoreApplication::translate("Wave", "Next batch");
    case Wave::Three:
      return QCoreApplication::translate("Wave", "Later");
  }
  return {};
}

#include "spices/Pellow/Figures.h"

#include "kit/Format.h"
#include "spices/Pellow/Vitals.h"

#include <cmath>

QString Figures::percent(double share) const { return QString::number(wholePercent(share)); }

QString Figures::memorySize(double bytes) const {
  // QML hands byte counts over as doubles; anything not a count shows as none.
  if (!std::isfinite(bytes) || bytes <= 0) return asMemorySize(0);
  if (bytes >= 18446744073709551615.0) return asMemorySize(~quint64(0));
  return asMemorySize(quint64(bytes));
}

#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

// Truncated toward zero, as the views show sizes and positions; 0 for what a
// 64-bit integer cannot hold (a scale of 0 gives infinities).
inline qint64 truncated(qreal value) {
  const qreal t = std::trunc(value);
  if (!std::isfinite(t) || std::abs(t) >= qreal(std::numeric_limits<qint64>::max())) return 0;
  return qint64(t);
}

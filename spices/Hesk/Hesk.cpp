#include "spices/Hesk/Hesk.h"

#include "kit/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

QString Hesk::percent(double fraction) { return QString::number(std::min(wholePercent(fraction), 100)); }

QString Hesk::fixed(double value, int decimals) {
  if (!std::isfinite(value)) value = 0;
  // As printf writes it in the C locale, which the program's own locale
  // (set from the user's) must not change.
  char text[400];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, std::clamp(decimals, 0, 6));
  if (error != std::errc()) return QStringLiteral("0");
  return QString::fromLatin1(text, end - text);
}

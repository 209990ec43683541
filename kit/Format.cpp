#include "kit/Format.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

struct UnitInfo {
  ByteUnit unit;
  const char* name;
  int decimals;
};

constexpr std::array<UnitInfo, 5> unitTable{{
    {ByteUnit::Bytes, "bytes", 0},
    {ByteUnit::KB, "KB", 0},
    {ByteUnit::MB, "MB", 1},
    {ByteUnit::GB, "GB", 2},
    {ByteUnit::TB, "TB", 2},
}};

}  // namespace

QString formatByteCount(qint64 bytes, ByteStyle style, ByteUnits units) {
  if (!(units & allByteUnits)) units = allByteUnits;
  const double base = style == ByteStyle::Memory ? 1024.0 : 1000.0;
  // Magnitude in double: exact enough for display and safe for INT64_MIN.
  const double magnitude = std::fabs(static_cast<double>(bytes));

  int chosen = -1;
  int smallest = -1;
  double scale = 1;
  for (int i = 0; i < int(unitTable.size()); ++i, scale *= base) {
    if (!(units & unitTable[i].unit)) continue;
    if (smallest < 0) smallest = i;
    if (magnitude >= scale) chosen = i;
  }
  if (chosen < 0) chosen = smallest;

  auto valueIn = [&](int index) {
    return magnitude / std::pow(base, index);
  };
  auto rounded = [&](int index) {
    const double step = std::pow(10.0, unitTable[index].decimals);
    return std::round(valueIn(index) * step) / step;
  };
  // 1023.96 MB would round to "1024 MB": write it as the next allowed unit.
  for (int next = chosen + 1; next < int(unitTable.size()); ++next) {
    if (!(units & unitTable[next].unit)) continue;
    if (rounded(chosen) >= std::pow(base, next - chosen)) chosen = next;
    break;
  }

  const double value = rounded(chosen);
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  QString figure = locale.toString(value, 'f', unitTable[chosen].decimals);
  if (unitTable[chosen].decimals > 0) {
    const QString point = locale.decimalPoint();
    const QString zero = locale.zeroDigit();
    while (figure.endsWith(zero)) figure.chop(zero.size());
    if (figure.endsWith(point)) figure.chop(point.size());
  }
  const bool negative = bytes < 0 && value > 0;
  const bool single = unitTable[chosen].unit == ByteUnit::Bytes && value == 1;
  const QLatin1String name(single ? "byte" : unitTable[chosen].name);
  return (negative ? locale.negativeSign() : QString()) + figure + u' ' + name;
}

int wholePercent(double share) {
  if (!std::isfinite(share) || share <= 0) return 0;
  // A billionth of a percent absorbs binary rounding without reaching the next one.
  const double percent = share * 100.0 + 1e-9;
  if (percent >= double(INT_MAX)) return INT_MAX;
  return static_cast<int>(percent);
}

QString timeOfDay(const QDateTime& moment) {
  const QLocale locale;
  static const QRegularExpression seconds(QStringLiteral("[:.]ss?"));
  return locale.toString(moment.toLocalTime().time(), locale.timeFormat(QLocale::ShortFormat).remove(seconds));
}

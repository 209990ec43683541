#pragma once

#include <QDateTime>
#include <QFlags>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <QtQml/qqmlregistration.h>

// Figures as every view writes them, so sizes and percentages read the same in
// every spice.

// How a byte count is scaled: files in multiples of 1000, memory in multiples of 1024.
enum class ByteStyle { File, Memory };

enum class ByteUnit {
  Bytes = 0x1,
  KB = 0x2,
  MB = 0x4,
  GB = 0x8,
  TB = 0x10,
};
Q_DECLARE_FLAGS(ByteUnits, ByteUnit)
Q_DECLARE_OPERATORS_FOR_FLAGS(ByteUnits)

inline constexpr ByteUnits allByteUnits = ByteUnits(0x1F);

// The count in the largest allowed unit it reaches (the smallest allowed unit when
// it reaches none), with the unit after a space: whole bytes and kilobytes, one
// decimal for megabytes, two beyond, trailing zeros dropped ("512 MB", "1.5 MB",
// "15.55 GB"). A figure that rounds up to a whole next unit is written in that
// unit. The decimal sign follows the default locale; no grouping.
QString formatByteCount(qint64 bytes, ByteStyle style, ByteUnits units = allByteUnits);

// A share as a whole percentage, truncated toward zero: 0.378 gives 37. A share
// that binary arithmetic leaves a hair below a whole percent (0.29 × 100 is
// 28.999…) still gives that percent. Not finite or below 0 gives 0; no upper clamp
// (memory in use can exceed the total), but the result always fits an int.
int wholePercent(double share);

// The time of day in the locale's short style, held to hours and minutes
// (some locales' short style, C's among them, carries seconds).
QString timeOfDay(const QDateTime& moment);

// The same figures for the views (the `Formats` singleton of Orvik.Kit).
class Formats : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE static QString timeOfDay(const QDateTime& moment) { return ::timeOfDay(moment); }
};

#include "spices/Drummet/Drummet.h"

#include "kit/Format.h"
#include "spices/Drummet/Finding.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

QString Drummet::asSize(double bytes) {
  const qint64 count = std::isfinite(bytes) ? qint64(std::clamp(bytes, -9.2e18, 9.2e18)) : 0;
  return formatByteCount(count, ByteStyle::File, ByteUnit::MB | ByteUnit::GB);
}

QString Drummet::title(const QString& kind) {
  // Only a kind's own raw value is a text for translators.
  if (!Finding::kindFromRawValue(kind)) return kind;
  return QCoreApplication::translate("Finding", kind.toUtf8().constData());
}

QStringList Drummet::kinds() {
  QStringList kinds;
  for (const Finding::Kind kind : Finding::allKinds()) kinds << Finding::rawValue(kind);
  return kinds;
}

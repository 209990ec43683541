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

QString Drummet::refusalReason(Files::Trashed why) {
  switch (why) {
    case Files::Trashed::Moved: break;
    case Files::Trashed::Changed: return tr("changed since the scan");
    case Files::Trashed::Gone: return tr("no longer there");
    case Files::Trashed::NoSpace: return tr("no space left on the device");
    case Files::Trashed::ReadOnly: return tr("the disk is read-only");
    case Files::Trashed::Denied: return tr("permission denied");
    case Files::Trashed::NoTrashThere: return tr("no Trash on that disk");
    case Files::Trashed::Failed: return tr("the Trash failed");
  }
  return {};
}

QString Drummet::refusalLine(int count, Files::Trashed first) {
  if (count == 1) return tr("1 item could not be moved to the Trash: %1.").arg(refusalReason(first));
  return tr("%1 items could not be moved to the Trash: %2.").arg(count).arg(refusalReason(first));
}

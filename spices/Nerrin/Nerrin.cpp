#include "spices/Nerrin/Nerrin.h"

#include "platform/AppIcons.h"

#include <QUrl>

QString Nerrin::iconSource(const QString& bundleID, const QColor& colour) {
  const QString tint = QString::fromLatin1(QUrl::toPercentEncoding(colour.name(QColor::HexArgb)));
  if (!AppIcons::isValidId(bundleID)) return QStringLiteral("image://symbol/app.dashed?color=") + tint;
  return QStringLiteral("image://appicon/") + QString::fromLatin1(QUrl::toPercentEncoding(bundleID)) +
         QStringLiteral("?fallback=app.dashed&color=") + tint;
}

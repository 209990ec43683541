#include "app/SteamingGlass.h"

#include "kit/Orvik.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

SteamingGlass::SteamingGlass(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setOpaquePainting(false);
}

void SteamingGlass::setPour(qreal pour) {
  pour = std::clamp(pour, 0.0, 1.0);
  if (qFuzzyCompare(pour_ + 1, pour + 1)) return;
  pour_ = pour;
  emit pourChanged();
  update();
}

QPainterPath SteamingGlass::outline(QSizeF size) {
  const qreal w = size.width();
  const qreal h = size.height();
  const qreal c = 0.5 * w;
  QPainterPath path;
  path.moveTo(c - 0.3 * w, 0.3 * h);
  path.lineTo(c + 0.3 * w, 0.3 * h);
  path.quadTo(c + 0.27 * w, 0.66 * h, c + 0.2 * w, 0.92 * h);
  path.lineTo(c - 0.2 * w, 0.92 * h);
  path.quadTo(c - 0.27 * w, 0.66 * h, c - 0.3 * w, 0.3 * h);
  path.closeSubpath();
  return path;
}

qreal SteamingGlass::surface(QSizeF size, qreal pour) { return 0.92 * size.height() - 0.56 * size.height() * pour; }

void SteamingGlass::paint(QPainter* painter) {
  const QSizeF size(width(), height());
  if (size.isEmpty()) return;
  painter->setRenderHint(QPainter::Antialiasing, true);
  const QPainterPath glass = outline(size);
  const qreal foot = 0.92 * size.height();

  if (pour_ > 0) {
    // The liquid is the outline cut at the surface, so the bowed sides stay
    // antialiased (a clip path would not be).
    const qreal top = surface(size, pour_);
    QPainterPath level;
    level.addRect(QRectF(0, top, size.width(), foot - top));
    QLinearGradient gradient(QPointF(0, top), QPointF(0, foot));
    gradient.setColorAt(0, colourFromHex(0xB0762F));
    gradient.setColorAt(1, colourFromHex(0x6E4118));
    painter->fillPath(glass.intersected(level), gradient);
  }

  QColor rim = Orvik::malai();
  rim.setAlphaF(0.9);
  // Flat caps and mitre joins: Qt's default pen would square the ends and bevel the corners.
  QPen pen(rim, 2.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  painter->strokePath(glass, pen);
}

#include "spices/Lumbra/ShotPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

ShotPicture::ShotPicture(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void ShotPicture::setCapture(const Capture& capture) {
  const bool samePicture = capture.image().cacheKey() == capture_.image().cacheKey();
  if (capture == capture_) return;
  capture_ = capture;
  emit captureChanged();
  if (samePicture) return;
  scaled_ = QImage();
  update();
}

void ShotPicture::setRadius(qreal radius) {
  if (qFuzzyCompare(radius, radius_)) return;
  radius_ = radius;
  emit radiusChanged();
  update();
}

QRectF ShotPicture::pictureRect() const {
  if (capture_.image().isNull() || width() <= 0 || height() <= 0) return {};
  const QSizeF fitted = QSizeF(capture_.image().size()).scaled(size(), Qt::KeepAspectRatio);
  return {(width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(), fitted.height()};
}

void ShotPicture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickPaintedItem::geometryChange(now, before);
  if (now.size() != before.size()) scaled_ = QImage();
}

void ShotPicture::paint(QPainter* painter) {
  const QRectF target = pictureRect();
  if (target.isEmpty()) return;
  const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  const QSize pixels = (target.size() * ratio).toSize();
  if (scaled_.size() != pixels) scaled_ = capture_.image().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPainterPath corners;
  corners.addRoundedRect(boundingRect(), radius_, radius_);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setClipPath(corners);
  painter->drawImage(target, scaled_);
}

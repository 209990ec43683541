#pragma once

#include "spices/Lumbra/Capture.h"

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A shot shown small: the picture fitted inside the item, its aspect ratio
// kept, centred, and clipped to the item's rounded corners. The scaled copy is
// made once per picture and size, so a repaint only draws it.
class ShotPicture : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // The shot whose picture is shown.
  Q_PROPERTY(Capture capture READ capture WRITE setCapture NOTIFY captureChanged)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

 public:
  explicit ShotPicture(QQuickItem* parent = nullptr);

  Capture capture() const { return capture_; }
  void setCapture(const Capture& capture);
  qreal radius() const { return radius_; }
  void setRadius(qreal radius);

  void paint(QPainter* painter) override;

 signals:
  void captureChanged();
  void radiusChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  // Where the fitted picture lies inside the item.
  QRectF pictureRect() const;

  Capture capture_;
  QImage scaled_;
  qreal radius_ = 0;
};

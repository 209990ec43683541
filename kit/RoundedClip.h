#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QSGTextureProvider;

// Shows a captured item (a ShaderEffectSource) inside a rounded rectangle.
// Qt Quick's own clipping is rectangular on the software renderer, so the
// capture is drawn as horizontal bands: one for the straight middle and one per
// device-pixel row of the corners, each as wide as the rounded edge allows
// there. No shader is involved, so it draws the same on every renderer.
class RoundedClip : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

 public:
  explicit RoundedClip(QQuickItem* parent = nullptr);

  QQuickItem* source() const { return source_; }
  void setSource(QQuickItem* source);
  qreal radius() const { return radius_; }
  void setRadius(qreal radius);

 signals:
  void sourceChanged();
  void radiusChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void releaseResources() override;

 private:
  QPointer<QQuickItem> source_;
  qreal radius_ = 0;
  QPointer<QSGTextureProvider> provider_;
  QMetaObject::Connection providerChanged_;
};

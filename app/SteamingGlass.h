#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The welcome page's glass of chai: its outline and, up to `pour` of the way
// from the foot to the surface line, its liquid. Painted, so it looks the same
// on every scene-graph backend, the software one included.
class SteamingGlass : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // The fill fraction: 0 the empty glass, 1 full to its surface line.
  Q_PROPERTY(qreal pour READ pour WRITE setPour NOTIFY pourChanged)

 public:
  explicit SteamingGlass(QQuickItem* parent = nullptr);

  qreal pour() const { return pour_; }
  void setPour(qreal pour);

  void paint(QPainter* painter) override;

  // The glass's outline for a canvas of `size`, y growing downwards.
  static QPainterPath outline(QSizeF size);
  // The top of the liquid at fill fraction `pour`.
  static qreal surface(QSizeF size, qreal pour);

 signals:
  void pourChanged();

 private:
  qreal pour_ = 0;
};

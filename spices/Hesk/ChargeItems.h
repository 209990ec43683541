#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The battery views' two drawings, painted in C++ so they look the same on
// every scene graph backend, the software renderer included.

// The charge ring: a full circle as the track, and over it the charge, from
// the top clockwise. The circle is inscribed in the item less half the line,
// so the stroke stays inside the item.
class ChargeArc : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
  Q_PROPERTY(qreal sweep READ sweep NOTIFY fractionChanged)
  Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lookChanged)
  Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY lookChanged)
  Q_PROPERTY(QColor arcColor READ arcColor WRITE setArcColor NOTIFY lookChanged)

 public:
  explicit ChargeArc(QQuickItem* parent = nullptr);

  qreal fraction() const { return fraction_; }
  void setFraction(qreal f);
  // Degrees of the arc: the fraction, kept to 0…1, of the circle.
  qreal sweep() const;
  qreal lineWidth() const { return lineWidth_; }
  void setLineWidth(qreal w);
  QColor trackColor() const { return trackColor_; }
  void setTrackColor(const QColor& c);
  QColor arcColor() const { return arcColor_; }
  void setArcColor(const QColor& c);

  void paint(QPainter* painter) override;

 signals:
  void fractionChanged();
  void lookChanged();

 private:
  qreal fraction_ = 0;
  qreal lineWidth_ = 11;
  QColor trackColor_;
  QColor arcColor_;
};

// Two hours of charge: a line over a fading area. Reading i of the history
// stands at x = i × width / 239, so only a full history spans the width, and
// at y = h − 0.92 h × percent.
class TraceCanvas : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList history READ history WRITE setHistory NOTIFY historyChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

 public:
  explicit TraceCanvas(QQuickItem* parent = nullptr);

  QVariantList history() const { return history_; }
  void setHistory(const QVariantList& h);
  QColor color() const { return color_; }
  void setColor(const QColor& c);

  // The trace's points for these charge fractions (oldest first) on a canvas
  // of `size`; none for fewer than two.
  static QList<QPointF> points(const QList<double>& fractions, QSizeF size);
  // The drawn points, for tests.
  Q_INVOKABLE QVariantList drawnPoints() const;

  void paint(QPainter* painter) override;

 signals:
  void historyChanged();
  void colorChanged();

 private:
  QVariantList history_;
  QList<double> fractions_;
  QColor color_;
};

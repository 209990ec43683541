#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The panels' two drawings of a figure, painted in C++ so they look the same
// on every scene graph backend, the software renderer included.

// A value arc over its track: the track spans `span` degrees clockwise from
// `start` (degrees clockwise from 12 o'clock), the value the first `fraction`
// of it. The circle is inscribed in the item less half the line, so the
// stroke stays inside the item. A 270° dial starts at -135; a ring at 0, 360.
class ArcGauge : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
  Q_PROPERTY(qreal sweep READ sweep NOTIFY fractionChanged)
  Q_PROPERTY(qreal start READ start WRITE setStart NOTIFY lookChanged)
  Q_PROPERTY(qreal span READ span WRITE setSpan NOTIFY lookChanged)
  Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lookChanged)
  Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY lookChanged)
  Q_PROPERTY(QColor valueColor READ valueColor WRITE setValueColor NOTIFY lookChanged)

 public:
  explicit ArcGauge(QQuickItem* parent = nullptr);

  qreal fraction() const { return fraction_; }
  void setFraction(qreal f);
  // Degrees of the value arc: the fraction, kept to 0…1 (not a number is 0), of the span.
  qreal sweep() const;
  qreal start() const { return start_; }
  void setStart(qreal degrees);
  qreal span() const { return span_; }
  void setSpan(qreal degrees);
  qreal lineWidth() const { return lineWidth_; }
  void setLineWidth(qreal w);
  QColor trackColor() const { return trackColor_; }
  void setTrackColor(const QColor& c);
  QColor valueColor() const { return valueColor_; }
  void setValueColor(const QColor& c);

  void paint(QPainter* painter) override;

 signals:
  void fractionChanged();
  void lookChanged();

 private:
  qreal fraction_ = 0;
  qreal start_ = 0;
  qreal span_ = 360;
  qreal lineWidth_ = 6;
  QColor trackColor_;
  QColor valueColor_;
};

// A history as a line over an area that fades downwards. Value i (oldest
// first, each 0…1) stands at x = i × width / (capacity − 1), so only a full
// history spans the width, and at y = h − rise × h × value.
class LineTrace : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY valuesChanged)
  Q_PROPERTY(int capacity READ capacity WRITE setCapacity NOTIFY lookChanged)
  Q_PROPERTY(qreal rise READ rise WRITE setRise NOTIFY lookChanged)
  Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lookChanged)
  Q_PROPERTY(qreal fillOpacity READ fillOpacity WRITE setFillOpacity NOTIFY lookChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)

 public:
  explicit LineTrace(QQuickItem* parent = nullptr);

  QList<qreal> values() const { return values_; }
  void setValues(const QList<qreal>& v);
  int capacity() const { return capacity_; }
  void setCapacity(int c);
  qreal rise() const { return rise_; }
  void setRise(qreal r);
  qreal lineWidth() const { return lineWidth_; }
  void setLineWidth(qreal w);
  qreal fillOpacity() const { return fillOpacity_; }
  void setFillOpacity(qreal o);
  QColor color() const { return color_; }
  void setColor(const QColor& c);

  // The trace's points on a canvas of `size`; none for fewer than two values.
  // A value outside 0…1 draws at its nearer end, one that is not a number at 0.
  static QList<QPointF> points(const QList<qreal>& values, int capacity, qreal rise, QSizeF size);
  // The points as drawn now, for tests.
  Q_INVOKABLE QVariantList drawnPoints() const;

  void paint(QPainter* painter) override;

 signals:
  void valuesChanged();
  void lookChanged();

 private:
  QList<qreal> values_;
  int capacity_ = 60;
  qreal rise_ = 0.9;
  qreal lineWidth_ = 1.5;
  qreal fillOpacity_ = 0.28;
  QColor color_;
};

#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The gauge's two drawings, painted in C++ so they look the same on every scene
// graph backend, the software renderer included.

// A 270° dial: the track, and over it the value arc from the lower left,
// clockwise over the top. The circle is inscribed in the item less half the
// line, so the stroke stays inside the item.
class Dial : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
  Q_PROPERTY(qreal sweep READ sweep NOTIFY fractionChanged)
  Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lookChanged)
  Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY lookChanged)
  Q_PROPERTY(QColor valueColor READ valueColor WRITE setValueColor NOTIFY lookChanged)

 public:
  static constexpr qreal span = 270;

  explicit Dial(QQuickItem* parent = nullptr);

  qreal fraction() const { return fraction_; }
  void setFraction(qreal f);
  // Degrees of the value arc: the fraction, kept to 0…1, of the track.
  qreal sweep() const;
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
  qreal lineWidth_ = 6;
  QColor trackColor_;
  QColor valueColor_;
};

// The processor load of the last minute: a line over a fading area. Reading i of
// the history stands at x = i × width / 59 (60 readings span the width) and at
// y = h − 0.9 h × cpu.
class TracePlot : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList history READ history WRITE setHistory NOTIFY historyChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

 public:
  static constexpr int readingsAcross = 60;

  explicit TracePlot(QQuickItem* parent = nullptr);

  QVariantList history() const { return history_; }
  void setHistory(const QVariantList& h);
  QColor color() const { return color_; }
  void setColor(const QColor& c);

  // The trace's points for these loads (oldest first) on a canvas of `size`.
  static QList<QPointF> points(const QList<double>& loads, QSizeF size);

  void paint(QPainter* painter) override;

 signals:
  void historyChanged();
  void colorChanged();

 private:
  QVariantList history_;
  QList<double> loads_;
  QColor color_;
};

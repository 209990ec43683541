#include "kit/Gauges.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

qreal unit(qreal v) { return std::isfinite(v) ? std::clamp(v, qreal(0), qreal(1)) : 0; }

// Stores a drawing input; a change is announced and repaints the item.
template <class Item, class T>
void setAndRepaint(Item* item, T& field, const T& value, void (Item::*changed)()) {
  if (field == value) return;
  field = value;
  (item->*changed)();
  item->update();
}

}  // namespace

ArcGauge::ArcGauge(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void ArcGauge::setFraction(qreal f) { setAndRepaint(this, fraction_, f, &ArcGauge::fractionChanged); }
qreal ArcGauge::sweep() const { return unit(fraction_) * span_; }
void ArcGauge::setStart(qreal d) { setAndRepaint(this, start_, d, &ArcGauge::lookChanged); }
void ArcGauge::setSpan(qreal d) { setAndRepaint(this, span_, d, &ArcGauge::lookChanged); }
void ArcGauge::setLineWidth(qreal w) { setAndRepaint(this, lineWidth_, w, &ArcGauge::lookChanged); }
void ArcGauge::setTrackColor(const QColor& c) { setAndRepaint(this, trackColor_, c, &ArcGauge::lookChanged); }
void ArcGauge::setValueColor(const QColor& c) { setAndRepaint(this, valueColor_, c, &ArcGauge::lookChanged); }

void ArcGauge::paint(QPainter* painter) {
  const qreal side = std::min(width(), height()) - lineWidth_;
  if (side <= 0) return;
  const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
  painter->setRenderHint(QPainter::Antialiasing);
  // QPainter counts 1/16 degrees counter-clockwise from 3 o'clock, so 12
  // o'clock is 90° and clockwise spans are negative.
  const int from = qRound((90 - start_) * 16);
  auto arc = [&](const QColor& colour, qreal degrees) {
    painter->setPen(QPen(colour, lineWidth_, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(circle, from, -qRound(degrees * 16));
  };
  arc(trackColor_, span_);
  // An empty gauge shows no value at all, not a round-capped dot.
  const qreal degrees = sweep();
  if (degrees > 0) arc(valueColor_, degrees);
}

LineTrace::LineTrace(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void LineTrace::setValues(const QList<qreal>& v) { setAndRepaint(this, values_, v, &LineTrace::valuesChanged); }
void LineTrace::setCapacity(int c) { setAndRepaint(this, capacity_, c, &LineTrace::lookChanged); }
void LineTrace::setRise(qreal r) { setAndRepaint(this, rise_, r, &LineTrace::lookChanged); }
void LineTrace::setLineWidth(qreal w) { setAndRepaint(this, lineWidth_, w, &LineTrace::lookChanged); }
void LineTrace::setFillOpacity(qreal o) { setAndRepaint(this, fillOpacity_, o, &LineTrace::lookChanged); }
void LineTrace::setColor(const QColor& c) { setAndRepaint(this, color_, c, &LineTrace::lookChanged); }

QList<QPointF> LineTrace::points(const QList<qreal>& values, int capacity, qreal rise, QSizeF size) {
  QList<QPointF> out;
  if (values.size() < 2 || capacity < 2) return out;
  const qreal step = size.width() / (capacity - 1);
  const qreal h = size.height();
  out.reserve(values.size());
  for (qsizetype i = 0; i < values.size(); ++i) out.append({qreal(i) * step, h - rise * h * unit(values[i])});
  return out;
}

QVariantList LineTrace::drawnPoints() const {
  QVariantList out;
  for (const QPointF& p : points(values_, capacity_, rise_, size())) out.append(p);
  return out;
}

void LineTrace::paint(QPainter* painter) {
  const QList<QPointF> pts = points(values_, capacity_, rise_, size());
  if (pts.isEmpty()) return;
  const qreal h = height();
  QPainterPath line(pts.first());
  for (qsizetype i = 1; i < pts.size(); ++i) line.lineTo(pts[i]);
  QPainterPath area(QPointF(0, h));
  for (const QPointF& p : pts) area.lineTo(p);
  area.lineTo(pts.last().x(), h);
  area.closeSubpath();
  area.setFillRule(Qt::WindingFill);

  painter->setRenderHint(QPainter::Antialiasing);
  QLinearGradient fade(QPointF(0, 0), QPointF(0, h));
  QColor top = color_;
  top.setAlphaF(fillOpacity_);
  QColor bottom = color_;
  bottom.setAlphaF(0);
  fade.setColorAt(0, top);
  fade.setColorAt(1, bottom);
  painter->fillPath(area, fade);
  painter->strokePath(line, QPen(color_, lineWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

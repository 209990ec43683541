#include "spices/Pellow/GaugeItems.h"

#include "spices/Pellow/Vitals.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Stores a drawing input; a change is announced and repaints the item.
template <class Item, class T>
void setAndRepaint(Item* item, T& field, const T& value, void (Item::*changed)()) {
  if (field == value) return;
  field = value;
  (item->*changed)();
  item->update();
}

}  // namespace

Dial::Dial(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void Dial::setFraction(qreal f) { setAndRepaint(this, fraction_, f, &Dial::fractionChanged); }

qreal Dial::sweep() const {
  if (!std::isfinite(fraction_)) return 0;
  return std::clamp(fraction_, 0.0, 1.0) * span;
}

void Dial::setLineWidth(qreal w) { setAndRepaint(this, lineWidth_, w, &Dial::lookChanged); }

void Dial::setTrackColor(const QColor& c) { setAndRepaint(this, trackColor_, c, &Dial::lookChanged); }

void Dial::setValueColor(const QColor& c) { setAndRepaint(this, valueColor_, c, &Dial::lookChanged); }

void Dial::paint(QPainter* painter) {
  const qreal side = std::min(width(), height()) - lineWidth_;
  if (side <= 0) return;
  const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
  painter->setRenderHint(QPainter::Antialiasing);
  // QPainter counts 1/16 degrees counter-clockwise from 3 o'clock: the start,
  // 135° clockwise, is 225°, and clockwise spans are negative.
  constexpr int start = 225 * 16;
  auto arc = [&](const QColor& colour, qreal degrees) {
    QPen pen(colour, lineWidth_, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(pen);
    painter->drawArc(circle, start, -qRound(degrees * 16));
  };
  arc(trackColor_, span);
  // An empty dial shows no value at all, not a round-capped dot.
  const qreal degrees = sweep();
  if (degrees > 0) arc(valueColor_, degrees);
}

TracePlot::TracePlot(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void TracePlot::setHistory(const QVariantList& h) {
  history_ = h;
  loads_.clear();
  loads_.reserve(h.size());
  for (const QVariant& v : h) loads_.append(v.value<Vitals>().cpu);
  emit historyChanged();
  update();
}

void TracePlot::setColor(const QColor& c) { setAndRepaint(this, color_, c, &TracePlot::colorChanged); }

QList<QPointF> TracePlot::points(const QList<double>& loads, QSizeF size) {
  QList<QPointF> out;
  if (loads.size() < 2) return out;
  const qreal step = size.width() / (readingsAcross - 1);
  const qreal h = size.height();
  out.reserve(loads.size());
  for (qsizetype i = 0; i < loads.size(); ++i) out.append({qreal(i) * step, h - 0.9 * h * loads[i]});
  return out;
}

void TracePlot::paint(QPainter* painter) {
  const QList<QPointF> pts = points(loads_, size());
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
  top.setAlphaF(0.28);
  QColor bottom = color_;
  bottom.setAlphaF(0);
  fade.setColorAt(0, top);
  fade.setColorAt(1, bottom);
  painter->fillPath(area, fade);
  painter->strokePath(line, QPen(color_, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

#include "spices/Hesk/ChargeItems.h"

#include "spices/Hesk/Charge.h"
#include "spices/Hesk/HeskSpice.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A charge above full (some batteries report one) draws as full.
double drawable(double fraction) { return std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0; }

// Stores a drawing input; a change is announced and repaints the item.
template <class Item, class T>
void setAndRepaint(Item* item, T& field, const T& value, void (Item::*changed)()) {
  if (field == value) return;
  field = value;
  (item->*changed)();
  item->update();
}

}  // namespace

ChargeArc::ChargeArc(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void ChargeArc::setFraction(qreal f) { setAndRepaint(this, fraction_, f, &ChargeArc::fractionChanged); }

qreal ChargeArc::sweep() const { return drawable(fraction_) * 360; }

void ChargeArc::setLineWidth(qreal w) { setAndRepaint(this, lineWidth_, w, &ChargeArc::lookChanged); }

void ChargeArc::setTrackColor(const QColor& c) { setAndRepaint(this, trackColor_, c, &ChargeArc::lookChanged); }

void ChargeArc::setArcColor(const QColor& c) { setAndRepaint(this, arcColor_, c, &ChargeArc::lookChanged); }

void ChargeArc::paint(QPainter* painter) {
  const qreal side = std::min(width(), height()) - lineWidth_;
  if (side <= 0) return;
  const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);
  painter->setRenderHint(QPainter::Antialiasing);
  QPen pen(trackColor_, lineWidth_, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
  painter->setPen(pen);
  painter->drawEllipse(circle);
  // An empty battery shows no arc at all, not a round-capped dot.
  const qreal degrees = sweep();
  if (degrees <= 0) return;
  pen.setColor(arcColor_);
  painter->setPen(pen);
  // QPainter counts 1/16 degrees counter-clockwise from 3 o'clock: the top
  // is 90°, and clockwise spans are negative.
  painter->drawArc(circle, 90 * 16, -qRound(degrees * 16));
}

TraceCanvas::TraceCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void TraceCanvas::setHistory(const QVariantList& h) {
  history_ = h;
  fractions_.clear();
  fractions_.reserve(h.size());
  for (const QVariant& v : h) fractions_.append(drawable(v.value<Charge>().percent));
  emit historyChanged();
  update();
}

void TraceCanvas::setColor(const QColor& c) { setAndRepaint(this, color_, c, &TraceCanvas::colorChanged); }

QList<QPointF> TraceCanvas::points(const QList<double>& fractions, QSizeF size) {
  QList<QPointF> out;
  if (fractions.size() < 2) return out;
  const qreal step = size.width() / (HeskSpice::historyLength - 1);
  const qreal h = size.height();
  out.reserve(fractions.size());
  for (qsizetype i = 0; i < fractions.size(); ++i) out.append({qreal(i) * step, h - h * fractions[i] * 0.92});
  return out;
}

QVariantList TraceCanvas::drawnPoints() const {
  QVariantList out;
  for (const QPointF& p : points(fractions_, size())) out.append(p);
  return out;
}

void TraceCanvas::paint(QPainter* painter) {
  const QList<QPointF> pts = points(fractions_, size());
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
  top.setAlphaF(0.3);
  QColor bottom = color_;
  bottom.setAlphaF(0);
  fade.setColorAt(0, top);
  fade.setColorAt(1, bottom);
  painter->fillPath(area, fade);
  painter->strokePath(line, QPen(color_, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

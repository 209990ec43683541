#include "kit/ChaiGlassRenderer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace ChaiGlassRenderer {

void draw(QPainter& painter, const QRectF& rect, double steam, double phase, const QColor& colour) {
  const double W = rect.width();
  const double H = rect.height();
  const double x0 = rect.left();
  const double y0 = rect.top();
  const double cx = rect.center().x();

  const double w = std::min(W, H) / 18 * 1.5;
  const double yR = y0 + 0.72 * H;
  const double yB = y0 + 0.12 * H;
  const double r = 0.255 * W;
  const double b = 0.165 * W;
  const double yC = yB + 0.36 * (yR - yB);

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The measures below count y upwards from the bottom of the rectangle.
  painter.translate(0, rect.top() + rect.bottom());
  painter.scale(1, -1);

  QPen pen(colour, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);

  QPainterPath outline;
  outline.setFillRule(Qt::WindingFill);
  outline.moveTo(cx - r, yR);
  outline.lineTo(cx + r, yR);
  outline.quadTo(cx + 0.88 * r, yC, cx + b, yB);
  outline.lineTo(cx - b, yB);
  outline.quadTo(cx - 0.88 * r, yC, cx - r, yR);
  outline.closeSubpath();

  painter.save();
  painter.setClipPath(outline);
  painter.setOpacity(0.55);
  painter.fillRect(QRectF(x0, yB, W, 0.8 * (yR - yB)), colour);
  painter.restore();

  painter.drawPath(outline);

  if (steam > steamThreshold) {
    pen.setWidthF(0.68 * w);
    painter.setPen(pen);
    painter.setOpacity(std::min(0.35 + 0.65 * steam, 1.0));
    const double h = (0.06 + 0.16 * steam) * H;
    const double a = steam * 0.05 * W;
    const double yS = yR + 0.04 * H;
    for (int i = -1; i <= 1; ++i) {
      const double x = cx + 0.145 * W * i;
      const double p = 1.9 * (i + 1);
      std::array<QPointF, 9> wisp;
      wisp[0] = QPointF(x, yS);
      for (int k = 1; k <= 8; ++k) {
        const double t = 0.14 * k;
        wisp[k] = QPointF(x + a * std::sin(p + phase + 3.6 * t), yS + t * h);
      }
      painter.drawPolyline(wisp.data(), int(wisp.size()));
    }
    painter.setOpacity(1);
  }
  painter.restore();
}

QImage statusImage(double steam, double phase, int pixels, qreal devicePixelRatio, const QColor& colour) {
  if (pixels <= 0) return {};
  const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  QPainter painter(&image);
  const qreal side = pixels / dpr;
  draw(painter, QRectF(0, 0, side, side), steam, phase, colour);
  return image;
}

}  // namespace ChaiGlassRenderer

#include "spices/Ostrel/SeatGeometry.h"

#include <cmath>

namespace SeatGeometry {

QRectF upward(const QRect& r, int mainHeight) {
  return QRectF(r.x(), mainHeight - (qreal(r.y()) + r.height()), r.width(), r.height());
}

QPointF upward(const QPoint& p, int mainHeight) { return QPointF(p.x(), qreal(mainHeight) - p.y()); }

bool holds(const QRectF& frame, const QPointF& point) {
  return frame.left() <= point.x() && point.x() < frame.left() + frame.width() && frame.top() < point.y() &&
         point.y() <= frame.top() + frame.height();
}

std::optional<qsizetype> screenForWindow(const QPoint& topLeft, const QList<Monitor>& displays) {
  if (displays.isEmpty()) return std::nullopt;
  const int mainHeight = displays.first().frame.height();
  const QPointF q = upward(topLeft, mainHeight);
  for (qsizetype i = 0; i < displays.size(); ++i) {
    if (holds(upward(displays[i].frame, mainHeight), q)) return i;
  }
  return std::nullopt;
}

QRect integral(const QRectF& r) {
  const qreal x = std::floor(r.x());
  const qreal y = std::floor(r.y());
  const qreal width = std::ceil(r.x() + r.width()) - x;
  const qreal height = std::ceil(r.y() + r.height()) - y;
  return QRect(int(x), int(y), int(width), int(height));
}

QRect seatFrame(const Seat& seat, const QRect& visibleFrame, int mainHeight) {
  const QRectF v = upward(visibleFrame, mainHeight);
  const QRectF u = seat.unitRect();
  // The top of the main monitor, where global y is 0.
  const qreal primaryTop = mainHeight;
  const qreal maxY = v.top() + v.height();
  return integral(QRectF(v.left() + u.x() * v.width(), (primaryTop - maxY) + u.y() * v.height(),
                         u.width() * v.width(), u.height() * v.height()));
}

}  // namespace SeatGeometry

#pragma once

#include "platform/Monitors.h"
#include "spices/Ostrel/Seat.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <optional>

// Where a window goes, as pure functions. The desktop layer's global
// coordinates have their origin at the main monitor's top-left corner and y
// growing downwards; the arithmetic below runs in upward coordinates instead
// (origin at the main monitor's bottom-left corner, y growing upwards), and
// `upward` is the one place where the two meet. Everything is in device pixels.
namespace SeatGeometry {

// `r` in upward coordinates, for a main monitor `mainHeight` pixels high.
QRectF upward(const QRect& r, int mainHeight);
QPointF upward(const QPoint& p, int mainHeight);

// Whether an upward frame holds a point: minX <= x < maxX and minY < y <= maxY.
// A display's top edge is in and its bottom edge out, as a pixel row is in
// global coordinates, so no point belongs to two stacked displays.
bool holds(const QRectF& frame, const QPointF& point);

// The index of the first display whose frame holds a window's top-left corner
// (global coordinates); nothing when none does. The first display is the main one.
std::optional<qsizetype> screenForWindow(const QPoint& topLeft, const QList<Monitor>& displays);

// Expanded outwards to whole pixels: edges floored, far edges ceiled.
QRect integral(const QRectF& r);

// The seat on a display's visible frame, in global coordinates, widened to whole pixels.
QRect seatFrame(const Seat& seat, const QRect& visibleFrame, int mainHeight);

}  // namespace SeatGeometry

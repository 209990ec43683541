#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

// The status glass: a glass of tea with up to three wisps of steam, drawn in
// one colour. Tray hosts do not tint icons, so the caller picks the colour that
// reads on its panel.
namespace ChaiGlassRenderer {

// Wisps are drawn only for steam above this.
inline constexpr double steamThreshold = 0.02;

// The glass filling `rect`, in `colour`.
void draw(QPainter& painter, const QRectF& rect, double steam, double phase, const QColor& colour);

// A square image of `pixels` device pixels at `devicePixelRatio`, transparent
// around the glass.
QImage statusImage(double steam, double phase, int pixels, qreal devicePixelRatio, const QColor& colour);

}  // namespace ChaiGlassRenderer

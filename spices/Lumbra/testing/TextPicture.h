#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>

// Known text drawn as a screen shows it, for reading back: each line in
// DejaVu Sans at `pixelSize`, in `ink`, on `area` filled with `paper`, one
// line every 1.6 line heights from the area's top left (inset by a margin).
void paintText(QImage& picture, const QRect& area, const QStringList& lines, const QColor& ink, const QColor& paper,
               int pixelSize = 14);

// A picture of `size` holding only that text.
QImage textPicture(const QStringList& lines, const QSize& size, const QColor& ink, const QColor& paper,
                   int pixelSize = 14);

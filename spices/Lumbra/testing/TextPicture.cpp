#include "spices/Lumbra/testing/TextPicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

void paintText(QImage& picture, const QRect& area, const QStringList& lines, const QColor& ink, const QColor& paper,
               int pixelSize) {
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(area, paper);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  painter.setFont(font);
  painter.setPen(ink);
  const QFontMetrics metrics(font);
  const int margin = pixelSize;
  int baseline = area.top() + margin + metrics.ascent();
  for (const QString& line : lines) {
    painter.drawText(area.left() + margin, baseline, line);
    baseline += metrics.height() * 8 / 5;
  }
}

QImage textPicture(const QStringList& lines, const QSize& size, const QColor& ink, const QColor& paper,
                   int pixelSize) {
  QImage picture(size, paper.alpha() < 255 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  paintText(picture, picture.rect(), lines, ink, paper, pixelSize);
  return picture;
}

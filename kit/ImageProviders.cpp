#include "kit/ImageProviders.h"

#include "platform/AppIcons.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <QUrlQuery>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {

constexpr int defaultSide = 24;

// Names come from URLs: only lowercase letters, digits and dots reach the resources.
bool isPlainName(const QString& name) {
  return !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.';
  });
}

QString symbolPath(const QString& name) { return QStringLiteral(":/orvik/symbols/%1.svg").arg(name); }
QString picturePath(const QString& id) { return QStringLiteral(":/orvik/pictures/%1.svg").arg(id); }

struct Request {
  QString name;
  QUrlQuery query;
};

Request parse(const QString& id) {
  const qsizetype mark = id.indexOf(u'?');
  if (mark < 0) return {id, {}};
  return {id.left(mark), QUrlQuery(id.mid(mark + 1))};
}

QImage transparent(QSize side) {
  QImage image(side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QSize sideFor(const QSize& requested) {
  const int w = requested.width() > 0 ? requested.width() : requested.height();
  const int h = requested.height() > 0 ? requested.height() : requested.width();
  return w > 0 && h > 0 ? QSize(w, h) : QSize(defaultSide, defaultSide);
}

// Draws the SVG scaled to fit `area` with its proportions kept, centred.
void drawFitted(QPainter& painter, QSvgRenderer& svg, const QRectF& area) {
  QSizeF art = svg.viewBoxF().size();
  if (art.isEmpty()) art = area.size();
  const QSizeF fitted = art.scaled(area.size(), Qt::KeepAspectRatio);
  const QRectF target(area.x() + (area.width() - fitted.width()) / 2,
                      area.y() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
  svg.render(&painter, target);
}

QImage renderFitted(const QString& path, QSize side, const QRectF& area) {
  QImage image = transparent(side);
  QSvgRenderer svg(path);
  if (!svg.isValid()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  drawFitted(painter, svg, area);
  return image;
}

void desaturate(QImage& image, qreal saturation) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      // Premultiplied channels: the mix is linear, so alpha needs no undoing.
      const qreal grey = 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
      const auto mix = [&](int c) { return qBound(0, qRound(grey + saturation * (c - grey)), qAlpha(p)); };
      line[x] = qRgba(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p)), qAlpha(p));
    }
  }
}

// One box-blur pass of the alpha channel along rows or columns.
void boxPass(std::vector<float>& alpha, int w, int h, int radius, bool rows) {
  const int length = rows ? w : h;
  const int lines = rows ? h : w;
  std::vector<float> out(length);
  for (int l = 0; l < lines; ++l) {
    const auto at = [&](int i) -> float& { return rows ? alpha[l * w + i] : alpha[i * w + l]; };
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? at(i) : 0.f;
    for (int i = 0; i < length; ++i) {
      out[i] = sum / float(2 * radius + 1);
      const int leaving = i - radius;
      const int entering = i + radius + 1;
      if (leaving >= 0) sum -= at(leaving);
      if (entering < length) sum += at(entering);
    }
    for (int i = 0; i < length; ++i) at(i) = out[i];
  }
}

// Black at `strength`, the silhouette of `picture` blurred by `radius` pixels
// (three box passes each way come close to a Gaussian).
QImage shadowOf(const QImage& picture, qreal radius, qreal strength) {
  const int w = picture.width();
  const int h = picture.height();
  std::vector<float> alpha(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < w; ++x) alpha[size_t(y) * w + x] = float(qAlpha(line[x]));
  }
  const int box = qMax(1, qRound(radius / 2));
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(alpha, w, h, box, true);
    boxPass(alpha, w, h, box, false);
  }
  QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = qRgba(0, 0, 0, qBound(0, qRound(alpha[size_t(y) * w + x] * strength), 255));
  }
  return shadow;
}

// The symbol tinted with the colour spelled in the query (black by default).
QImage tintedSymbol(const QString& name, const QUrlQuery& query, QSize side) {
  if (!hasSymbol(name)) return transparent(side);
  QImage image = renderFitted(symbolPath(name), side, QRectF(QPointF(0, 0), side));
  const QString spelled = query.queryItemValue(QStringLiteral("color"), QUrl::FullyDecoded);
  const QColor colour = spelled.isEmpty() ? QColor(Qt::black) : QColor::fromString(spelled);
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(image.rect(), colour.isValid() ? colour : QColor(Qt::black));
  return image;
}

}  // namespace

bool hasSymbol(const QString& name) { return isPlainName(name) && QFile::exists(symbolPath(name)); }
bool hasSpicePicture(const QString& id) { return isPlainName(id) && QFile::exists(picturePath(id)); }

SymbolImageProvider::SymbolImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage SymbolImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const Request request = parse(id);
  const QSize side = sideFor(requestedSize);
  if (size) *size = side;
  return tintedSymbol(request.name, request.query, side);
}

SpicePictureProvider::SpicePictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage SpicePictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const Request request = parse(id);
  const QSize side = sideFor(requestedSize);
  if (size) *size = side;
  if (!hasSpicePicture(request.name)) return transparent(side);

  if (request.query.queryItemValue(QStringLiteral("shadow")) == u"1") {
    // The canvas is the picture grown by the margin on every side.
    const QSizeF picture = QSizeF(side) / (1 + 2 * shadowMargin);
    const QRectF area(QPointF(picture.width() * shadowMargin, picture.height() * shadowMargin), picture);
    const QImage silhouette = renderFitted(picturePath(request.name), side, area);
    return shadowOf(silhouette, shadowBlur * qMin(picture.width(), picture.height()), 0.5);
  }
  QImage image = renderFitted(picturePath(request.name), side, QRectF(QPointF(0, 0), side));
  if (request.query.queryItemValue(QStringLiteral("dimmed")) == u"1") desaturate(image, dimmedSaturation);
  return image;
}

AppIconProvider::AppIconProvider(AppIcons* icons) : QQuickImageProvider(QQuickImageProvider::Image), icons_(icons) {}

QImage AppIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const Request request = parse(id);
  const QSize side = sideFor(requestedSize);
  if (size) *size = side;
  // Qt Quick hands the id over partly decoded; the percent-encoding is the view's own.
  const QString appId = QUrl::fromPercentEncoding(request.name.toUtf8());
  // Ids come from other programs and stored lists: only a valid one is looked up.
  const QImage icon = icons_ && AppIcons::isValidId(appId) ? icons_->icon(appId, side) : QImage();
  if (icon.isNull()) return tintedSymbol(request.query.queryItemValue(QStringLiteral("fallback")), request.query, side);
  // Centred on a canvas of the size asked, as the kit's other images are.
  QImage image = transparent(side);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSize fitted = icon.size().scaled(side, Qt::KeepAspectRatio);
  painter.drawImage(QRect(QPoint((side.width() - fitted.width()) / 2, (side.height() - fitted.height()) / 2), fitted),
                    icon);
  return image;
}

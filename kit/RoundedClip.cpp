#include "kit/RoundedClip.h"

#include <QQuickWindow>
#include <QSGDynamicTexture>
#include <QSGImageNode>
#include <QSGTextureProvider>
#include <QtMath>

namespace {

// The bands of a w × h rectangle with rounded corners, in item coordinates:
// one per device-pixel row of each corner, then the straight middle.
QList<QRectF> bandsOf(qreal w, qreal h, qreal radius, qreal dpr) {
  QList<QRectF> bands;
  const qreal r = qBound<qreal>(0, radius, qMin(w, h) / 2);
  const int rows = qCeil(r * dpr);
  const qreal row = rows > 0 ? r / rows : 0;
  for (int i = 0; i < rows; ++i) {
    // The inset of the arc at the middle of the row.
    const qreal dy = r - (i + 0.5) * row;
    const qreal inset = r - qSqrt(qMax<qreal>(0, r * r - dy * dy));
    bands.append(QRectF(inset, i * row, w - 2 * inset, row));
    bands.append(QRectF(inset, h - (i + 1) * row, w - 2 * inset, row));
  }
  if (h > 2 * r) bands.append(QRectF(0, r, w, h - 2 * r));
  return bands;
}

// Keeps the captured texture fresh: the capture renders on demand, and the
// consumer is the one that asks for it before each frame.
class BandsNode : public QSGNode {
 public:
  QPointer<QSGTextureProvider> provider;
  QSizeF itemSize;

  BandsNode() { setFlag(UsePreprocess); }

  void preprocess() override {
    QSGTexture* texture = provider ? provider->texture() : nullptr;
    auto* dynamic = qobject_cast<QSGDynamicTexture*>(texture);
    // Only a fresh picture of the content redraws the bands.
    const bool fresh = dynamic && dynamic->updateTexture();
    if (!texture || itemSize.isEmpty()) return;
    // The capture covers the item's rectangle; map each band into its pixels.
    const QSize pixels = texture->textureSize();
    const qreal sx = pixels.width() / itemSize.width();
    const qreal sy = pixels.height() / itemSize.height();
    for (QSGNode* child = firstChild(); child; child = child->nextSibling()) {
      auto* band = static_cast<QSGImageNode*>(child);
      if (band->texture() != texture) band->setTexture(texture);
      const QRectF r = band->rect();
      band->setSourceRect(QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy));
      if (fresh) band->markDirty(QSGNode::DirtyMaterial);
    }
  }
};

}  // namespace

RoundedClip::RoundedClip(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void RoundedClip::setSource(QQuickItem* source) {
  if (source_ == source) return;
  source_ = source;
  emit sourceChanged();
  update();
}

void RoundedClip::setRadius(qreal radius) {
  if (qFuzzyCompare(radius_, radius)) return;
  radius_ = radius;
  emit radiusChanged();
  update();
}

void RoundedClip::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

void RoundedClip::releaseResources() { provider_.clear(); }

QSGNode* RoundedClip::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  QSGTextureProvider* provider =
      source_ && source_->isTextureProvider() ? source_->textureProvider() : nullptr;
  if (provider != provider_) {
    QObject::disconnect(providerChanged_);
    provider_ = provider;
    // A new frame of the captured content: draw the bands again.
    if (provider)
      providerChanged_ = connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                                 Qt::QueuedConnection);
  }
  if (!provider || width() <= 0 || height() <= 0) {
    delete old;
    return nullptr;
  }

  auto* node = static_cast<BandsNode*>(old);
  if (!node) node = new BandsNode;
  node->provider = provider;
  node->itemSize = size();

  const QList<QRectF> bands = bandsOf(width(), height(), radius_, window()->effectiveDevicePixelRatio());
  while (node->childCount() > bands.size()) {
    QSGNode* last = node->lastChild();
    node->removeChildNode(last);
    delete last;
  }
  // A band is only made with a texture to draw; the capture has one from the start.
  QSGTexture* texture = provider->texture();
  while (texture && node->childCount() < bands.size()) {
    QSGImageNode* band = window()->createImageNode();
    band->setFiltering(QSGTexture::Linear);
    band->setOwnsTexture(false);
    band->setTexture(texture);
    node->appendChildNode(band);
  }
  int i = 0;
  for (QSGNode* child = node->firstChild(); child; child = child->nextSibling())
    static_cast<QSGImageNode*>(child)->setRect(bands.at(i++));
  node->markDirty(QSGNode::DirtyForceUpdate);
  return node;
}

#pragma once

#include "platform/StatusBar.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <memory>

// Header-only: the program draws its first tray picture with it before its
// shell, which holds the status bar, is loaded.

// What the tray icon shows: drawn by the item's painter when the tray paints
// it, at the size and scale it paints it. One icon serves every frame: a new
// QIcon a frame would leave each frame's pixmap in Qt's pixmap cache (which
// keeps every pixmap an icon hands out, up to its 10 MB), and the tray's size
// comes with each paint, so it is never asked for.
struct TrayPicture {
  StatusItem::Painter painter;
  std::function<void(xcb_window_t)> paintedInto;  // the X window an XEmbed tray shows it in
  quint64 generation = 0;  // moves on every update()
  quint64 drawnGeneration = ~quint64(0);
  QImage drawn;

  QImage at(int pixels, qreal dpr) {
    if (!painter || pixels <= 0) return {};
    if (drawnGeneration != generation || drawn.width() != pixels || drawn.devicePixelRatio() != dpr) {
      drawn = painter(pixels, dpr);
      drawn.setDevicePixelRatio(dpr);
      drawnGeneration = generation;
    }
    return drawn;
  }
};

class TrayPictureEngine final : public QIconEngine {
 public:
  explicit TrayPictureEngine(std::shared_ptr<TrayPicture> picture) : picture_(std::move(picture)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    // An XEmbed tray's icon is a window of ours inside the panel's.
    if (auto* widget = dynamic_cast<QWidget*>(painter->device()); widget && picture_->paintedInto) {
      if (const WId id = widget->window()->internalWinId()) picture_->paintedInto(xcb_window_t(id));
    }
    const int side = std::min(rect.width(), rect.height());
    const QImage image = picture_->at(qRound(side * dpr), dpr);
    if (image.isNull()) return;
    const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
    painter->drawImage(square, image);
  }
  // For hosts that take pixmaps (StatusNotifierItem): drawn at the asked size.
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    return QPixmap::fromImage(picture_->at(std::min(size.width(), size.height()), 1.0));
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  // The sizes a StatusNotifierItem host is handed, each drawn to scale: it
  // takes the nearest to its own and scales it no more than that.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : {16, 22, 24, 32, 48, 64}) sizes.append(QSize(side, side));
    return sizes;
  }
  QIconEngine* clone() const override { return new TrayPictureEngine(picture_); }
  QString key() const override { return QStringLiteral("orvik-picture"); }

 private:
  std::shared_ptr<TrayPicture> picture_;
};

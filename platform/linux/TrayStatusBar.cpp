#include "platform/linux/TrayStatusBar.h"

#include "platform/linux/PortalColourScheme.h"
#include "platform/linux/TrayColourHint.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>

#include <memory>

namespace {

// What the tray icon shows: drawn by the item's painter when the tray paints
// it, at the size and scale it paints it. One icon serves every frame: a new
// QIcon a frame would leave each frame's pixmap in Qt's pixmap cache (which
// keeps every pixmap an icon hands out, up to its 10 MB), and the tray's size
// comes with each paint, so it is never asked for.
struct Picture {
  StatusItem::Painter painter;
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

class PictureEngine final : public QIconEngine {
 public:
  explicit PictureEngine(std::shared_ptr<Picture> picture) : picture_(std::move(picture)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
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
  QIconEngine* clone() const override { return new PictureEngine(picture_); }
  QString key() const override { return QStringLiteral("orvik-picture"); }

 private:
  std::shared_ptr<Picture> picture_;
};

class TrayItem final : public StatusItem {
 public:
  TrayItem(const QString& name, TrayStatusBar* bar)
      : bar_(bar), picture_(std::make_shared<Picture>()), image_(new PictureEngine(picture_)) {
    icon_.setObjectName(name);
    connect(bar, &TrayStatusBar::foregroundChanged, this, &TrayItem::update);
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
      switch (reason) {
        case QSystemTrayIcon::Context:
          emit clicked(Click::Right);
          break;
        case QSystemTrayIcon::MiddleClick:
          emit clicked(Click::Middle);
          break;
        case QSystemTrayIcon::Trigger:
        case QSystemTrayIcon::DoubleClick:  // a quick second click is still a click
          emit clicked(Click::Left);
          break;
        default:
          break;
      }
    });
  }

  void setPainter(Painter painter) override {
    picture_->painter = std::move(painter);
    update();
  }

  void update() override {
    if (!picture_->painter) return;
    ++picture_->generation;
    // The same icon again: the tray repaints it, and the engine draws anew.
    icon_.setIcon(image_);
    // Shown with its first image: a tray icon shown without one only warns.
    if (!icon_.isVisible()) icon_.show();
  }

  void setLength(double length) override { length_ = length; }
  double length() const override { return length_; }
  void setToolTip(const QString& text) override { icon_.setToolTip(text); }
  QRect geometry() const override { return icon_.geometry(); }
  QColor foreground() const override { return bar_ ? bar_->foreground() : TrayStatusBar::lightGlyphs(); }

 private:
  QPointer<TrayStatusBar> bar_;
  std::shared_ptr<Picture> picture_;
  QIcon image_;
  QSystemTrayIcon icon_;
  double length_ = squareLength;
};

}  // namespace

TrayStatusBar::TrayStatusBar(QObject* parent)
    : StatusBar(parent), hint_(new TrayColourHint(this)), scheme_(new PortalColourScheme(this)) {
  connect(hint_, &TrayColourHint::changed, this, &TrayStatusBar::follow);
  connect(scheme_, &PortalColourScheme::changed, this, &TrayStatusBar::follow);
  follow();
}

TrayStatusBar::~TrayStatusBar() = default;

void TrayStatusBar::follow() {
  QColor colour = lightGlyphs();
  if (const auto hinted = hint_->foreground()) {
    colour = *hinted;
  } else if (scheme_->scheme() == PortalColourScheme::Scheme::Light) {
    colour = darkGlyphs();
  }
  if (colour == foreground_) return;
  foreground_ = colour;
  emit foregroundChanged();
}

std::unique_ptr<StatusItem> TrayStatusBar::addItem(const QString& autosaveName) {
  return std::make_unique<TrayItem>(autosaveName, this);
}

bool TrayStatusBar::isAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

#include "platform/linux/TrayStatusBar.h"

#include "platform/linux/PortalColourScheme.h"
#include "platform/linux/TrayColourHint.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

class TrayItem final : public StatusItem {
 public:
  TrayItem(const QString& name, TrayStatusBar* bar) : bar_(bar) {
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
    // Shown with its first image: a tray icon shown without one only warns.
    // The host's icon size is known only once docked; redraw when it settles.
    QTimer::singleShot(1500, this, [this] { update(); });
  }

  void setPainter(Painter painter) override {
    painter_ = std::move(painter);
    update();
  }

  void update() override {
    if (!painter_) return;
    const qreal dpr = qGuiApp->devicePixelRatio();
    const QRect g = icon_.geometry();
    // Without geometry, a common panel icon size.
    const int points = g.isEmpty() ? 22 : std::min(g.width(), g.height());
    QImage image = painter_(static_cast<int>(points * dpr), dpr);
    image.setDevicePixelRatio(dpr);
    icon_.setIcon(QIcon(QPixmap::fromImage(image)));
    if (!icon_.isVisible()) icon_.show();
  }

  void setLength(double length) override { length_ = length; }
  double length() const override { return length_; }
  void setToolTip(const QString& text) override { icon_.setToolTip(text); }
  QRect geometry() const override { return icon_.geometry(); }
  QColor foreground() const override { return bar_ ? bar_->foreground() : TrayStatusBar::lightGlyphs(); }

 private:
  QPointer<TrayStatusBar> bar_;
  QSystemTrayIcon icon_;
  Painter painter_;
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

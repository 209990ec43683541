#include "platform/linux/TrayStatusBar.h"

#include "platform/linux/PortalColourScheme.h"
#include "platform/linux/TrayColourHint.h"
#include "platform/linux/TrayPicture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QIcon>
#include <QIconEngine>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr auto watcherService = "org.kde.StatusNotifierWatcher";

class TrayItem final : public StatusItem {
 public:
  TrayItem(const QString& name, TrayStatusBar* bar, bool statusNotifier, TrayStatusBar::Docked docked)
      : bar_(bar),
        statusNotifier_(statusNotifier),
        picture_(std::make_shared<TrayPicture>()),
        image_(new TrayPictureEngine(picture_)),
        menu_(std::move(docked.menu)),
        icon_(docked.icon ? std::move(docked.icon) : std::make_unique<QSystemTrayIcon>()) {
    icon_->setObjectName(name);
    // A docked icon's menu is for StatusNotifierItem hosts alone.
    if (!statusNotifier_ && menu_) {
      icon_->setContextMenu(nullptr);
      menu_.reset();
    }
    picture_->paintedInto = [this](xcb_window_t window) {
      if (bar_) bar_->paintedInto(window);
    };
    connect(bar, &TrayStatusBar::foregroundChanged, this, &TrayItem::update);
    connect(bar, &TrayStatusBar::pointerEnteredPanel, this, [this] {
      if (watches_) emit pointerEnteredPanel();
    });
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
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

  ~TrayItem() override { setWatchesPanel(false); }

  void setPainter(Painter painter) override {
    picture_->painter = std::move(painter);
    update();
  }

  void update() override {
    if (!picture_->painter) return;
    ++picture_->generation;
    // The same icon again: the tray repaints it, and the engine draws anew.
    icon_->setIcon(image_);
    // Shown with its first image: a tray icon shown without one only warns.
    if (!icon_->isVisible()) icon_->show();
  }

  void setLength(double length) override { length_ = length; }
  double length() const override { return length_; }
  void setToolTip(const QString& text) override { icon_->setToolTip(text); }
  // Only for StatusNotifierItem hosts: an XEmbed tray would open the menu on
  // the same right click that it passes on to us.
  void setMenu(QList<MenuEntry> entries) override {
    if (!statusNotifier_) return;
    if (menu_) {
      // The menu the host found when the icon appeared: it looks for one only then.
      menu_->clear();
    } else {
      menu_ = std::make_unique<QMenu>();
    }
    for (MenuEntry& entry : entries) {
      if (entry.text.isEmpty()) {
        menu_->addSeparator();
        continue;
      }
      QAction* action = menu_->addAction(entry.text);
      connect(action, &QAction::triggered, this, [act = std::move(entry.act)] {
        if (act) act();
      });
    }
    if (icon_->contextMenu() != menu_.get()) icon_->setContextMenu(menu_.get());
  }
  QRect geometry() const override { return icon_->geometry(); }
  QColor foreground() const override { return bar_ ? bar_->foreground() : TrayStatusBar::lightGlyphs(); }
  // A StatusNotifierItem host's panel is not ours to see.
  bool seesPanel() const override { return !statusNotifier_ && bar_ && bar_->seesPanels(); }
  void setWatchesPanel(bool on) override {
    on = on && seesPanel();
    if (on == watches_ || !bar_) return;
    watches_ = on;
    bar_->watchPanel(on);
  }

 private:
  QPointer<TrayStatusBar> bar_;
  const bool statusNotifier_;
  std::shared_ptr<TrayPicture> picture_;
  QIcon image_;
  std::unique_ptr<QMenu> menu_;  // outlives the icon that shows it
  std::unique_ptr<QSystemTrayIcon> icon_;
  double length_ = squareLength;
  bool watches_ = false;
};

}  // namespace

TrayStatusBar::TrayStatusBar(Docked docked, QObject* parent)
    : StatusBar(parent),
      hint_(new TrayColourHint(this)),
      scheme_(new PortalColourScheme(this)),
      docked_(std::move(docked)) {
  connect(hint_, &TrayColourHint::changed, this, &TrayStatusBar::follow);
  connect(hint_, &TrayColourHint::panelChanged, this, &TrayStatusBar::follow);
  connect(scheme_, &PortalColourScheme::changed, this, &TrayStatusBar::follow);
  connect(hint_, &TrayColourHint::pointerEnteredPanel, this, &TrayStatusBar::pointerEnteredPanel);
  connect(hint_, &TrayColourHint::managerChanged, this, [this] {
    // A new panel: read it again at the next painting.
    readWindows_.clear();
    setHasWatcher(hasWatcher_);
  });
  // A StatusNotifierWatcher, followed on the bus; asked without waiting.
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    auto* watch = new QDBusServiceWatcher(QString::fromLatin1(watcherService), bus,
                                          QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
              ownerChangeHeard_ = true;
              setHasWatcher(!owner.isEmpty());
            });
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << QString::fromLatin1(watcherService);
    auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(ask), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
      const QDBusPendingReply<bool> reply = *call;
      // A change heard meanwhile is newer than the answer, which the bus may
      // have given before it.
      if (reply.isValid() && !ownerChangeHeard_) setHasWatcher(reply.value());
      call->deleteLater();
    });
  }
  wasAvailable_ = isAvailable();
  follow();
}

TrayStatusBar::~TrayStatusBar() = default;

QColor TrayStatusBar::glyphsOn(const QColor& panel) {
  // Contrast as the web's accessibility guidelines measure it.
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const auto contrast = [&](const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  return contrast(lightGlyphs(), panel) >= contrast(darkGlyphs(), panel) ? lightGlyphs() : darkGlyphs();
}

void TrayStatusBar::follow() {
  QColor colour = lightGlyphs();
  if (const auto hinted = hint_->foreground()) {
    colour = *hinted;
  } else if (scheme_->scheme() == PortalColourScheme::Scheme::Light) {
    colour = darkGlyphs();
  } else if (scheme_->scheme() == PortalColourScheme::Scheme::Unknown && hint_->panel()) {
    colour = glyphsOn(*hint_->panel());
  }
  if (colour == foreground_) return;
  foreground_ = colour;
  emit foregroundChanged();
}

void TrayStatusBar::paintedInto(xcb_window_t window) {
  if (readWindows_.contains(window)) return;
  readWindows_.insert(window);
  hint_->readPanelBehind(window);
  hint_->findPanelOf(window);
}

bool TrayStatusBar::seesPanels() const { return hint_->isConnected(); }

void TrayStatusBar::watchPanel(bool on) {
  panelWatchers_ += on ? 1 : -1;
  hint_->setWatchesPointer(panelWatchers_ > 0);
}

void TrayStatusBar::setHasWatcher(bool has) {
  hasWatcher_ = has;
  const bool available = isAvailable();
  if (available == wasAvailable_) return;
  wasAvailable_ = available;
  emit availableChanged();
}

bool TrayStatusBar::itemsAreStatusNotifiers() {
  static const bool answer = [] {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(QString::fromLatin1(watcherService),
                                                      QStringLiteral("/StatusNotifierWatcher"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QString::fromLatin1(watcherService) << QStringLiteral("IsStatusNotifierHostRegistered");
    // Qt waits for the same answer as it makes the first icon.
    const QDBusMessage reply = bus.call(ask, QDBus::Block, 1000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
  }();
  return answer;
}

std::unique_ptr<StatusItem> TrayStatusBar::addItem(const QString& autosaveName) {
  // Asked before the icon exists, as Qt asks when it makes it.
  const bool statusNotifier = itemsAreStatusNotifiers();
  return std::make_unique<TrayItem>(autosaveName, this, statusNotifier, std::exchange(docked_, {}));
}

bool TrayStatusBar::isAvailable() const { return hint_->hasManager() || hasWatcher_; }

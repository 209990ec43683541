#include "spices/Crimble/linux/QuickPanelHost.h"

#include "kit/Orvik.h"
#include "kit/QmlSetup.h"
#include "kit/ViewWindow.h"
#include "platform/Monitors.h"
#include "spices/Crimble/CrimbleSpice.h"
#include "spices/Crimble/linux/X11Panel.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QQmlEngine>
#include <QScreen>

namespace {

constexpr qreal cornerRadius = 18;

// The strip's rounded shape, for a window manager without a compositor.
QRegion roundedShape(QSize size) {
  QPainterPath path;
  path.addRoundedRect(QRectF(QPointF(), QSizeF(size)), cornerRadius, cornerRadius);
  return QRegion(path.toFillPolygon().toPolygon());
}

// The engine the strip's view is made with, ready before the view begins.
struct StripEngine : QQmlEngine {
  explicit StripEngine(const Context& context) { prepareEngine(this, context); }
};

class QuickPanelWindow final : public PanelWindow {
 public:
  QuickPanelWindow(const Context& context, CrimbleSpice& spice, QSize size)
      : engine_(context),
        view_(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Crimble/ShelfView.qml")),
              {{QStringLiteral("spice"), QVariant::fromValue(&spice)}}) {
    QObject::connect(&view_, &ViewWindow::built, &view_, [this] {
      if (!view_.failure().isEmpty()) qCritical("Orvik: the shelf's view did not load: %s", qPrintable(view_.failure()));
    });
    view_.setTitle(spice.name());
    view_.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    // Mapped with a user time of 0, which tells the window manager not to focus it.
    view_.setProperty("_q_showWithoutActivating", true);
    view_.resize(size);
    if (X11Panel::compositorRuns()) {
      QSurfaceFormat format = view_.requestedFormat();
      format.setAlphaBufferSize(8);
      view_.setFormat(format);
      view_.setColor(Qt::transparent);
    } else {
      view_.setColor(Orvik::kettle());
      view_.setMask(roundedShape(size));
    }
    view_.setPosition(0, 0);
    view_.create();
    X11Panel::floatEverywhere(view_.winId());
  }

  QSize size() const override { return view_.size(); }
  QPoint position() const override { return view_.position(); }
  void move(QPoint topLeft) override { view_.setPosition(topLeft); }
  // Shows once its view is made.
  void orderFront() override {
    view_.open([this] {
      view_.show();
      view_.raise();
    });
  }
  void orderOut() override {
    if (!view_.cancelOpening()) view_.hide();
  }

 private:
  StripEngine engine_;  // made first, gone last
  ViewWindow view_;
};

}  // namespace

std::optional<ShelfScreen> QuickPanelHost::mainScreen() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  ShelfScreen out{screen->geometry(), screen->availableGeometry(), topInset()};
  // Qt makes availableGeometry the whole screen once there are two monitors;
  // the desktop's monitors know what the panels on each one reserve.
  const QList<Monitor> all = context_.desktop.monitors ? context_.desktop.monitors->monitors() : QList<Monitor>();
  if (!all.isEmpty() && all.constFirst().isMain) out.availableGeometry = logical(all.constFirst(), out.geometry);
  return out;
}

QRect QuickPanelHost::logical(const Monitor& main, const QRect& geometry) {
  // Qt keeps a screen's top-left in device pixels and divides the rest by its
  // scale; the monitor's coordinates start at that same top-left.
  const QRect& v = main.visibleFrame;
  const qreal scale = main.scale > 0 ? main.scale : 1;
  const QPointF topLeft = QPointF(geometry.topLeft()) + QPointF(v.topLeft()) / scale;
  const QPointF bottomRight = QPointF(geometry.topLeft()) + QPointF(v.x() + v.width(), v.y() + v.height()) / scale;
  return QRectF(topLeft, bottomRight).toAlignedRect();
}

std::unique_ptr<PanelWindow> QuickPanelHost::makeWindow(CrimbleSpice& spice, QSize size) {
  return std::make_unique<QuickPanelWindow>(context_, spice, size);
}

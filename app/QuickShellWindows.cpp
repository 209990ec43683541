#include "app/QuickShellWindows.h"

#include "app/ShellActions.h"
#include "app/Updates.h"
#include "kit/Clock.h"
#include "kit/Orvik.h"
#include "kit/QmlSetup.h"
#include "kit/Stall.h"
#include "kit/ViewWindow.h"
#include "platform/StatusBar.h"
#include "platform/linux/X11TaskLists.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>

#include <malloc.h>

namespace {

QUrl shellView(const char* name) {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Shell/%1.qml").arg(QLatin1String(name)));
}

// A view that does not load would open as a blank window: say so loudly
// (tests make critical messages fatal).
void reportFailure(ViewWindow& view) {
  const auto report = [&view] {
    if (!view.failure().isEmpty()) qCritical("Orvik: a window's view did not load: %s", qPrintable(view.failure()));
  };
  if (view.isBuilt()) report();
  else QObject::connect(&view, &ViewWindow::built, &view, report);
}

QScreen* screenFor(const QPoint& point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  return screen ? screen : QGuiApplication::primaryScreen();
}

// A titled window over one view, in the dark scheme, centred when first shown.
class QuickWindow : public ShellWindow {
 public:
  QuickWindow(QQmlEngine* engine, const QUrl& source, const QVariantMap& properties)
      : view_(engine, source, properties) {
    reportFailure(view_);
    view_.setColor(Orvik::stall());
    connect(&view_, &QWindow::visibleChanged, this, [this](bool visible) {
      if (!visible) emit closed();
    });
  }

  void present() override {
    view_.open([this] {
      if (!placed_) {
        placed_ = true;
        QScreen* screen = screenFor(QCursor::pos());
        QRect frame(QPoint(), view_.size());
        frame.moveCenter(screen->availableGeometry().center());
        view_.setScreen(screen);
        view_.setPosition(frame.topLeft());
      }
      view_.show();
      view_.raise();
      view_.requestActivate();
    });
  }
  void close() override {
    if (view_.cancelOpening()) emit closed();
    else view_.close();
  }
  bool isShown() const override { return view_.isVisible() || view_.isOpening(); }
  ViewWindow& view() { return view_; }

 private:
  ViewWindow view_;
  bool placed_ = false;
};

// A frameless window under the tray icon. It never takes the focus from the
// program the user works in (the window placer acts on that program's window
// from here), and holds the pointer and the keyboard by grabs instead, so it
// still takes keys, and closes on Escape and on a press outside it. A utility
// window kept out of task lists and pagers: it is a popup, not a window the
// user switches to.
class QuickPopover final : public Popover {
 public:
  QuickPopover(QQmlEngine* engine, const QVariantMap& properties, PopoverActions* actions)
      : view_(engine, shellView("MenuPanel"), properties), actions_(actions) {
    reportFailure(view_);
    view_.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    view_.setTitle(QObject::tr("Orvik"));
    view_.setColor(Orvik::kettle());
    view_.resize(size);
    view_.installEventFilter(this);
    connect(&view_, &QWindow::visibleChanged, this, [this](bool visible) {
      if (visible) return;
      view_.setMouseGrabEnabled(false);
      view_.setKeyboardGrabEnabled(false);
      emit closed();
    });
    grabber_.setInterval(25);
    connect(&grabber_, &QTimer::timeout, this, &QuickPopover::grab);
  }

  ViewWindow& view() { return view_; }

  void presentAt(const QRect& anchor) override {
    // Placed where the click was, however long the view takes to be made.
    const QPoint pointer = QCursor::pos();
    QScreen* screen = screenFor(anchor.isEmpty() ? pointer : anchor.center());
    const QPoint at = popoverPosition(anchor, size, screen->availableGeometry(), pointer);
    view_.open([this, screen = QPointer<QScreen>(screen), at] {
      if (screen) view_.setScreen(screen);
      view_.setPosition(at);
      emit actions_->opening();
      keepOutOfTaskLists(view_);
      view_.show();
      view_.raise();
      // X grants a grab only once the window manager has mapped the window:
      // ask until it does (a second at most).
      grabAttempts_ = 0;
      grabber_.start();
    });
  }
  void close() override {
    grabber_.stop();
    if (view_.cancelOpening()) emit closed();
    else if (view_.isVisible()) view_.hide();
  }
  bool isShown() const override { return view_.isVisible() || view_.isOpening(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &view_) {
      if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
      }
      if (event->type() == QEvent::MouseButtonPress) {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        if (!QRectF(QPointF(), view_.size()).contains(at)) {
          close();
          return true;
        }
      }
    }
    return Popover::eventFilter(watched, event);
  }

 private:
  void grab() {
    if (!view_.isVisible() || ++grabAttempts_ > 40) {
      grabber_.stop();
      return;
    }
    if (view_.setMouseGrabEnabled(true) && view_.setKeyboardGrabEnabled(true)) grabber_.stop();
  }

  ViewWindow view_;
  PopoverActions* actions_;
  QTimer grabber_;
  int grabAttempts_ = 0;
};

// Tells the onboarding's actions which way the tray icon is: when the window
// shows and each second while it stays, since a tray host docks the icon after
// the window has opened and moves it with its panel, and says neither.
class TrayWatch final : public QObject {
 public:
  TrayWatch(QWindow& view, StatusItem* icon, OnboardingActions* actions, Clock* clock)
      : QObject(actions), icon_(icon), actions_(actions) {
    look();
    connect(&view, &QWindow::visibleChanged, this, [this, clock](bool shown) {
      timer_.reset();
      if (!shown) return;
      look();
      timer_ = clock->repeating(seconds(1), [this] { look(); });
    });
  }

 private:
  void look() {
    const QRect icon = icon_ ? icon_->geometry() : QRect();
    const QScreen* screen = icon.isEmpty() ? nullptr : QGuiApplication::screenAt(icon.center());
    actions_->setTrayDirection(trayDirection(icon, screen ? screen->geometry() : QRect()));
  }

  QPointer<StatusItem> icon_;
  OnboardingActions* actions_;
  Timer timer_;
};

}  // namespace

QuickShellWindows::QuickShellWindows(const Context& context)
    : context_(context), tray_(std::make_unique<TrayPresence>()) {
  if (StatusBar* bar = context_.desktop.statusBar) {
    tray_->setFound(bar->isAvailable());
    QObject::connect(bar, &StatusBar::availableChanged, tray_.get(),
                     [this, bar] { tray_->setFound(bar->isAvailable()); });
  }
}
QuickShellWindows::~QuickShellWindows() = default;

QQmlEngine* QuickShellWindows::engine() {
  if (!engine_) {
    engine_ = std::make_unique<QQmlEngine>();
    prepareEngine(engine_.get(), context_);
  }
  return engine_.get();
}

void QuickShellWindows::releaseAfterClose(ShellWindow& window) {
  QPointer<ViewWindow> view(viewOf(window));
  QObject::connect(&window, &ShellWindow::closed, &window, [this, view] {
    // The views a hidden window drops are deleted later: what they and its
    // scene held is handed back once they are gone, the window kept.
    release_ = context_.clock->after(seconds(releaseDelay), [this, view] {
      if (view && !view->isVisible()) view->releaseResources();
      if (engine_) {
        engine_->collectGarbage();
        engine_->trimComponentCache();
      }
      malloc_trim(0);
    });
  });
}

std::unique_ptr<Popover> QuickShellWindows::makePopover(Stall& stall, Updates& updates,
                                                        std::function<void()> openDashboard) {
  // Made first, so it outlives the view that calls it.
  auto* actions = new PopoverActions;
  auto popover = std::make_unique<QuickPopover>(engine(), QVariantMap{{"stall", QVariant::fromValue(&stall)},
                                                                      {"updates", QVariant::fromValue(&updates)},
                                                                      {"actions", QVariant::fromValue(actions)}},
                                                actions);
  actions->setParent(popover.get());
  QObject::connect(actions, &PopoverActions::openDashboardAsked, actions, std::move(openDashboard));
  // Queued, so the view is not torn down inside its own click handler.
  QObject::connect(actions, &PopoverActions::quitAsked, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  releaseAfterClose(*popover);
  return popover;
}

std::unique_ptr<ShellWindow> QuickShellWindows::makeDashboard(Stall& stall) {
  auto window = std::make_unique<QuickWindow>(
      engine(), shellView("DashboardView"),
      QVariantMap{{"stall", QVariant::fromValue(&stall)}, {"tray", QVariant::fromValue(tray_.get())}});
  ViewWindow& view = window->view();
  view.setTitle(QObject::tr("Orvik"));
  view.resize(960, 640);
  view.setMinimumSize(QSize(840, 560));
  releaseAfterClose(*window);
  return window;
}

std::unique_ptr<ShellWindow> QuickShellWindows::makeOnboarding(Stall& stall, StatusItem* trayIcon,
                                                               std::function<void()> finish) {
  auto* actions = new OnboardingActions;
  auto window = std::make_unique<QuickWindow>(
      engine(), shellView("Onboarding"),
      QVariantMap{{"stall", QVariant::fromValue(&stall)},
                  {"actions", QVariant::fromValue(actions)},
                  {"tray", QVariant::fromValue(tray_.get())}});
  actions->setParent(window.get());
  QObject::connect(actions, &OnboardingActions::finishAsked, actions, std::move(finish));
  ViewWindow& view = window->view();
  new TrayWatch(view, trayIcon, actions, context_.clock);
  view.setTitle(QObject::tr("Welcome to Orvik"));
  view.setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  view.resize(720, 560);
  view.setMinimumSize(view.size());
  view.setMaximumSize(view.size());
  releaseAfterClose(*window);
  return window;
}

ViewWindow* QuickShellWindows::viewOf(ShellWindow& window) {
  if (auto* w = dynamic_cast<QuickWindow*>(&window)) return &w->view();
  if (auto* p = dynamic_cast<QuickPopover*>(&window)) return &p->view();
  return nullptr;
}

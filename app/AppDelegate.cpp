#include "app/AppDelegate.h"

#include "app/Blend.h"
#include "app/Demo.h"
#include "app/Updates.h"
#include "kit/ChaiGlassRenderer.h"
#include "kit/Defaults.h"
#include "kit/Environment.h"
#include "kit/Spice.h"
#include "kit/Stall.h"

#include <QCoreApplication>
#include <QPointer>

AppDelegate::AppDelegate(Parts parts, const Context& context, QObject* parent)
    : QObject(parent), parts_(std::move(parts)), context_(context), steam_(context) {
  Q_ASSERT(parts_.windows && parts_.updates);
  if (!parts_.buildStall) parts_.buildStall = [](const Context& c) { return Blend::build(c, Stall::Steep::inTurns); };
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching() {
  // Linux has no dock to keep out of: the program shows only its tray icon.
  installStatusItem();
  // The rest waits for the event loop, which first sends the icon's request
  // to dock: nothing the icon does not need runs before it shows.
  QPointer<AppDelegate> weak(this);
  starting_ = context_.clock->after(Duration(0), [weak] {
    if (weak) weak->start();
  });
}

void AppDelegate::start() {
  if (stall_ || stopped_) return;
  starting_.reset();
  stall_ = parts_.buildStall(context_);
  // Whatever starts a shot, the popover is not in it.
  for (Spice* spice : stall_->spices()) connect(spice, &Spice::screenCaptureStarting, this, &AppDelegate::closePanel);
  watchLoad();
  Demo::seed(*stall_, *context_.environment);
  parts_.updates->begin();

  QPointer<AppDelegate> weak(this);
  if (context_.environment->has(QStringLiteral("ORVIK_OPEN_DASHBOARD"))) {
    firstWindow_ = context_.clock->after(seconds(dashboardDelay), [weak] {
      if (weak) weak->showDashboard();
    });
  } else if (!context_.defaults->boolean(hasLaunchedKey).value_or(false)) {
    firstWindow_ = context_.clock->after(seconds(onboardingDelay), [weak] {
      if (weak) weak->showOnboarding();
    });
  } else if (StatusBar* bar = context_.desktop.statusBar; bar && !bar->isAvailable()) {
    // Without a tray nothing of Orvik would show: its dashboard is its face
    // then, and says why. The bus gets a moment to name a tray first.
    firstWindow_ = context_.clock->after(seconds(noTrayDelay), [weak, bar] {
      if (weak && !bar->isAvailable()) weak->showDashboard();
    });
  }
}

void AppDelegate::installStatusItem() {
  if (!context_.desktop.statusBar) return;
  statusItem_ = context_.desktop.statusBar->addItem(statusName);
  statusItem_->setLength(StatusItem::squareLength);
  QPointer<AppDelegate> weak(this);
  // For hosts that answer a right click with a menu alone; set before the
  // icon first shows, as such hosts look for it once, when it appears.
  statusItem_->setMenu({{tr("Open Orvik"),
                         [weak] {
                           if (weak) weak->showDashboard();
                         }},
                        {},
                        {tr("Quit"), [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }}});
  statusItem_->setPainter([weak](int pixels, qreal dpr) {
    if (!weak || !weak->statusItem_) return QImage();
    return ChaiGlassRenderer::statusImage(weak->frameLevel_, weak->framePhase_, pixels, dpr,
                                          weak->statusItem_->foreground());
  });
  statusItem_->setToolTip(tr("Orvik"));
  connect(statusItem_.get(), &StatusItem::clicked, this, &AppDelegate::clicked);
  steam_.onFrame([weak](double level, double phase) {
    if (!weak || !weak->statusItem_) return;
    weak->frameLevel_ = level;
    weak->framePhase_ = phase;
    weak->statusItem_->update();
  });
}

void AppDelegate::watchLoad() {
  if (!parts_.loadProbe) return;
  LoadProbe probe = parts_.loadProbe;
  probe();  // the baseline: the first tick measures the first interval
  QPointer<AppDelegate> weak(this);
  loadTimer_ = context_.clock->repeating(seconds(loadInterval), [weak, probe] {
    const double cpu = probe();
    if (weak) weak->loadTick(cpu);
  });
}

void AppDelegate::loadTick(double cpu) {
  // While the popover is open the steam is held; the load leaves it alone.
  if (panel_ && panel_->isShown()) return;
  if (cpu > loadThreshold) steam_.rise(cpu, loadRise);
}

void AppDelegate::clicked(StatusItem::Click button) {
  start();
  // The middle button is the tray host's (some paste or close with it).
  if (button == StatusItem::Click::Middle) return;
  if (button == StatusItem::Click::Right) {
    showDashboard();
    return;
  }
  // A popover that closed on the press outside it must not reopen on the same click.
  if (panelClosedItselfAt_) {
    const Duration since = context_.clock->monotonicNow() - *panelClosedItselfAt_;
    panelClosedItselfAt_.reset();
    if (since < seconds(closingClick)) return;
  }
  togglePanel();
}

void AppDelegate::closePanel() {
  if (!panel_ || !panel_->isShown()) return;
  closingPanel_ = true;
  panel_->close();
  closingPanel_ = false;
}

void AppDelegate::togglePanel() {
  if (panel_ && panel_->isShown()) {
    closePanel();
    return;
  }
  start();
  if (!statusItem_ || !stall_) return;
  if (!panel_) {
    QPointer<AppDelegate> weak(this);
    panel_ = parts_.windows->makePopover(*stall_, *parts_.updates, [weak] {
      if (!weak) return;
      weak->closePanel();
      weak->showDashboard();
    });
    connect(panel_.get(), &ShellWindow::closed, this, &AppDelegate::panelClosed);
  }
  panelClosedItselfAt_.reset();
  panel_->presentAt(statusItem_->geometry());
  steam_.hold(panelLoad);
}

void AppDelegate::panelClosed() {
  if (!closingPanel_) panelClosedItselfAt_ = context_.clock->monotonicNow();
  steam_.cool();
}

void AppDelegate::showDashboard() {
  start();
  if (!stall_) return;
  if (!dashboard_) dashboard_ = parts_.windows->makeDashboard(*stall_);
  dashboard_->present();
}

void AppDelegate::showOnboarding() {
  start();
  if (!stall_) return;
  QPointer<AppDelegate> weak(this);
  Defaults* defaults = context_.defaults;
  auto window = parts_.windows->makeOnboarding(*stall_, statusItem_.get(), [weak, defaults] {
    // Recorded even if the shell is already gone.
    defaults->setBool(hasLaunchedKey, true);
    if (weak) weak->finishOnboarding();
  });
  if (onboarding_) onboarding_.release()->deleteLater();
  onboarding_ = std::move(window);
  onboarding_->present();
}

void AppDelegate::finishOnboarding() {
  if (onboarding_) {
    onboarding_->close();
    // Called from inside the window's own view: it goes once that call returns.
    onboarding_.release()->deleteLater();
  }
  steam_.rise(1.0, welcomeRise);
  showDashboard();
}

void AppDelegate::applicationWillTerminate() {
  if (stopped_) return;
  stopped_ = true;
  starting_.reset();
  loadTimer_.reset();
  firstWindow_.reset();
  steam_.cool();
  if (stall_) stall_->restAll();
}

#include "spices/Ostrel/OstrelSpice.h"

#include "kit/Observable.h"
#include "platform/WindowControl.h"
#include "platform/Workspace.h"
#include "spices/Ostrel/SeatGeometry.h"

#include <algorithm>

SpiceIdentity OstrelSpice::identity() {
  return {QStringLiteral("ostrel"),
          tr("Ostrel"),
          tr("Windows"),
          tr("Sets windows down in a fixed position, by keyboard."),
          tr("A clove is shaped like a nail, and is pressed into things to hold them together. Ostrel pins windows "
             "exactly where you put them."),
          Wave::One,
          true};
}

OstrelSpice::OstrelSpice(const Context& context, QObject* parent)
    : Spice(identity(), parent),
      clock_(context.clock),
      trust_(context.desktop.windowTrust),
      workspace_(context.desktop.workspace),
      control_(context.desktop.windowControl),
      monitors_(context.desktop.monitors),
      look_(context.desktop.windowLook) {
  if (!look_) {
    separateLook_ = std::make_unique<SeparateWindowLook>(trust_, monitors_, workspace_, control_);
    look_ = separateLook_.get();
  }
  denial_ = askDenial();
  // The window manager answers a placement later: show what the window took.
  if (control_) {
    connect(control_, &WindowControl::frameSettled, this, [this] {
      if (pollTimer_) lookAgain();
    });
  }
}

OstrelSpice::~OstrelSpice() = default;

QUrl OstrelSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Ostrel/OstrelPanel.qml")); }
QUrl OstrelSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Ostrel/OstrelMenuSection.qml"));
}

void OstrelSpice::steep() {
  lookAgain();
  if (pollTimer_) return;
  pollTimer_ = clock_->repeating(lookInterval, [this] { askAgain(); });
}

void OstrelSpice::rest() {
  pollTimer_.reset();
  answerTimer_.reset();
  look_->forget();
  if (assign(frontmost_, std::nullopt)) emit frontmostChanged();
  if (screens_.assign({})) emit screensChanged();
  if (placements_.assign({})) emit placementsChanged();
}

WindowTrust::Denial OstrelSpice::askDenial() const {
  return trust_ ? trust_->denial() : WindowTrust::Denial::NoDisplay;
}

void OstrelSpice::keepDenial(WindowTrust::Denial denial) {
  const bool had = hasAccessibility();
  if (assign(denial_, denial)) emit denialChanged();
  if (had != hasAccessibility()) emit hasAccessibilityChanged();
}

void OstrelSpice::lookAgain() {
  answerTimer_.reset();
  show(look_->look());
}

void OstrelSpice::askAgain() {
  look_->ask();
  answerTimer_ = clock_->atNextTick(answerGrid, [this] {
    answerTimer_.reset();
    show(look_->answered());
  });
}

void OstrelSpice::show(const WindowLook::Seen& seen) {
  keepDenial(seen.denial);
  QList<ScreenInfo> described;
  described.reserve(seen.displays.size());
  for (qsizetype i = 0; i < seen.displays.size(); ++i) described << ScreenInfo::describe(i, seen.displays[i]);
  if (screens_.assign(described)) emit screensChanged();
  if (assign(frontmost_, describeFront(seen))) emit frontmostChanged();
}

std::optional<WindowInfo> OstrelSpice::describeFront(const WindowLook::Seen& seen) {
  if (!seen.front) return std::nullopt;
  const QList<Monitor>& displays = seen.displays;
  const std::optional<QRect>& frame = seen.front->frame;
  // Its sizes as the display that holds it shows them.
  const auto display = frame ? SeatGeometry::screenForWindow(frame->topLeft(), displays) : std::nullopt;
  const qreal scale = display ? displays[*display].scale : displays.isEmpty() ? 1 : displays.first().scale;
  return WindowInfo::describe(seen.front->app, seen.front->title, frame, scale);
}

bool OstrelSpice::place(const Seat& seat) {
  if (askDenial() != WindowTrust::Denial::None || !workspace_ || !control_ || !monitors_) return false;
  const std::optional<RunningApp> app = workspace_->frontmostApplication();
  // Never this program's own windows, such as the dashboard's.
  if (!app || app->isThisProgram) return false;
  const auto window = control_->focusedWindow(*app);
  if (!window) return false;
  const QList<Monitor> displays = monitors_->monitors();
  const std::optional<QRect> frame = control_->frame(*window);
  std::optional<qsizetype> target = frame ? SeatGeometry::screenForWindow(frame->topLeft(), displays) : std::nullopt;
  if (!target) {
    const auto main = std::find_if(displays.cbegin(), displays.cend(), [](const Monitor& m) { return m.isMain; });
    if (main == displays.cend()) return false;
    target = main - displays.cbegin();
  }
  const QRect seatFrame =
      SeatGeometry::seatFrame(seat, displays[*target].visibleFrame, displays.first().frame.height());
  // A window that went, or cannot be reached, was sent nothing: no placement to record.
  if (!control_->setFrame(*window, seatFrame)) return false;
  if (assign(lastSeat_, seat)) emit lastSeatChanged();
  remember(seat, WindowInfo::nameOf(*app));
  // What the window has now; frameSettled brings what it took.
  lookAgain();
  return true;
}

void OstrelSpice::remember(const Seat& seat, const QString& app) {
  QList<Placement> next = placements();
  next.removeIf([&app](const Placement& p) { return p.app == app; });
  next.prepend(Placement{app, seat, clock_->wallNow()});
  if (next.size() > recentLength) next.removeLast();
  if (placements_.assign(next)) emit placementsChanged();
}

QVariant OstrelSpice::lastSeatValue() const { return lastSeat_ ? QVariant::fromValue(*lastSeat_) : QVariant(); }

QVariant OstrelSpice::frontmostValue() const { return frontmost_ ? QVariant::fromValue(*frontmost_) : QVariant(); }

#include "spices/Vantor/VantorSpice.h"

#include "kit/Defaults.h"
#include "kit/Observable.h"
#include "platform/PlatformWords.h"
#include "platform/StatusBar.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>

#include <algorithm>

VantorSpice::VantorSpice(const Context& context, QObject* parent)
    : Spice(identity(), parent),
      clock_(context.clock),
      defaults_(context.defaults),
      statusBar_(context.desktop.statusBar) {
  Q_ASSERT(clock_ && defaults_);
  revealOnHover_ = defaults_->boolean(revealOnHoverKey).value_or(true);
  autoCollapseAfter_ = defaults_->number(autoCollapseKey).value_or(defaultDelay);
  collapsed_ = defaults_->boolean(collapsedKey).value_or(false);
  revealDay_ = startOfDay(clock_->wallNow());
}

// The Stall rests the spice before it goes; this only lets go of what it holds.
VantorSpice::~VantorSpice() = default;

SpiceIdentity VantorSpice::identity() {
  return {QStringLiteral("vantor"), tr("Vantor"), PlatformWords::hiderRole(), PlatformWords::hiderSummary(),
          tr("The strainer is the one thing on the stall that decides what gets through and what stays behind. "
             "That is the entire job."),
          Wave::One, true};
}

QUrl VantorSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Vantor/VantorPanel.qml")); }
QUrl VantorSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Vantor/VantorMenuSection.qml"));
}

// An instant, not a date: the same date in another time zone is another day.
QDateTime VantorSpice::startOfDay(const QDateTime& now) { return now.date().startOfDay(now.timeZone()); }

void VantorSpice::setRevealOnHover(bool on) {
  defaults_->setBool(revealOnHoverKey, on);
  if (!assign(revealOnHover_, on)) return;
  watchPanel();
  emit revealOnHoverChanged();
}

void VantorSpice::setAutoCollapseAfter(double seconds) {
  defaults_->setDouble(autoCollapseKey, seconds);
  if (assign(autoCollapseAfter_, seconds)) emit autoCollapseAfterChanged();
}

QVariant VantorSpice::lastRevealedValue() const {
  return lastRevealed_ ? QVariant(*lastRevealed_) : QVariant::fromValue(nullptr);
}

bool VantorSpice::hoverSeen() const { return !divider_ || divider_->seesPanel(); }

void VantorSpice::setCollapsed(bool collapsed) {
  if (!assign(collapsed_, collapsed)) return;
  watchPanel();
  emit isCollapsedChanged();
}

void VantorSpice::watchPanel() {
  if (divider_) divider_->setWatchesPanel(revealOnHover_ && collapsed_);
}

void VantorSpice::steep() {
  if (divider_) return;
  if (statusBar_) {
    divider_ = statusBar_->addItem(QString::fromLatin1(autosaveName));
    divider_->setLength(collapsed_ ? collapsedLength : expandedLength);
    divider_->setToolTip(PlatformWords::dividerToolTip());
    // Both buttons act alike; the middle one is left to the host.
    connect(divider_.get(), &StatusItem::clicked, this, [this](StatusItem::Click button) {
      if (button == StatusItem::Click::Left || button == StatusItem::Click::Right) toggleCollapsed();
    });
    StatusItem* item = divider_.get();
    divider_->setPainter([this, item](int pixels, qreal dpr) {
      return dividerImage(collapsed_, pixels, dpr, item->foreground());
    });
    // The watch follows the state; a stale event after a change finds it expanded.
    connect(divider_.get(), &StatusItem::pointerEnteredPanel, this, [this] {
      if (revealOnHover_ && collapsed_) reveal();
    });
    watchPanel();
    if (!divider_->seesPanel()) emit hoverSeenChanged();
  }
  // A divider that comes back expanded stays so until the user acts.
  apply();
}

void VantorSpice::rest() {
  collapseWork_.reset();
  // Its watch of the panel goes with it.
  const bool seen = hoverSeen();
  divider_.reset();
  if (!seen) emit hoverSeenChanged();
}

void VantorSpice::apply() {
  if (divider_) {
    divider_->setLength(collapsed_ ? collapsedLength : expandedLength);
    divider_->update();
  }
  defaults_->setBool(collapsedKey, collapsed_);
}

void VantorSpice::toggleCollapsed() {
  setCollapsed(!collapsed_);
  if (!collapsed_) countReveal();
  apply();
  scheduleAutoCollapse();
}

void VantorSpice::reveal() {
  if (!collapsed_) return;
  setCollapsed(false);
  countReveal();
  apply();
  scheduleAutoCollapse();
}

void VantorSpice::collapse() {
  if (collapsed_) return;
  // Only stopped: this may run from the re-hide's own callback.
  if (collapseWork_) collapseWork_->cancel();
  setCollapsed(true);
  apply();
}

void VantorSpice::countReveal() {
  const QDateTime now = clock_->wallNow();
  // The count rolls over at the first reveal of a new day, not at midnight.
  const QDateTime today = startOfDay(now);
  if (revealDay_ != today) {
    revealDay_ = today;
    if (assign(revealsToday_, 0)) emit revealsTodayChanged();
  }
  ++revealsToday_;
  emit revealsTodayChanged();
  lastRevealed_ = now;
  emit lastRevealedChanged();
}

void VantorSpice::scheduleAutoCollapse() {
  if (collapseWork_) collapseWork_->cancel();
  // Not a number, negative or 0 starts nothing; nor does a delay too long to time.
  if (collapsed_ || !rehides()) return;
  // The handle is ours, so the re-hide can never outlive the spice; the delay
  // is the one in force now, whatever the setting says later.
  collapseWork_ = clock_->after(seconds(autoCollapseAfter_), [this] { collapse(); });
}

QImage VantorSpice::dividerImage(bool collapsed, int pixels, qreal devicePixelRatio, const QColor& colour) {
  QImage image(std::max(pixels, 1), std::max(pixels, 1), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(devicePixelRatio > 0 ? devicePixelRatio : 1.0);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The glyph is drawn on a grid of 16 units to the icon's side, whatever
  // size the tray asks for, so it keeps its share of the icon: in units, two
  // chevrons 3 wide and 6 tall side by side in the middle.
  const double unit = image.width() / image.devicePixelRatio() / 16;  // the painter works in points
  p.scale(unit, unit);
  QPen pen(colour, 1.4);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const double tip = collapsed ? -1.5 : 1.5;  // the tip's offset from the chevron's centre
  QPainterPath path;
  for (const double cx : {8 - 1.5, 8 + 2.5}) {
    path.moveTo(cx - tip, 8 - 3);
    path.lineTo(cx + tip, 8);
    path.lineTo(cx - tip, 8 + 3);
  }
  p.drawPath(path);
  return image;
}

bool VantorSpice::rehides() const { return autoCollapseAfter_ > 0 && autoCollapseAfter_ <= longestDelay; }

#include "spices/Nerrin/NerrinSpice.h"

#include "kit/Defaults.h"
#include "kit/Observable.h"
#include "platform/Workspace.h"

#include <QCollator>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A program without an identifier is never one of the list's.
bool isListed(const RunningApp& app, const QSet<QString>& listed) {
  return !app.identifier.isEmpty() && listed.contains(app.identifier);
}

}  // namespace

SpiceIdentity NerrinSpice::identity() {
  return {QStringLiteral("nerrin"),
          tr("Nerrin"),
          tr("Focus"),
          tr("Keeps the apps you named out of the way, for as long as you asked."),
          tr("Nerrin is the calming one, kept by the door and treated with some care. It is there to keep things "
             "out."),
          Wave::Two,
          false};
}

NerrinSpice::NerrinSpice(const Context& context, std::unique_ptr<EndAlert> alert, QObject* parent)
    : Spice(identity(), parent),
      clock_(context.clock),
      store_(context.defaults),
      workspace_(context.desktop.workspace),
      alert_(std::move(alert)) {
  Q_ASSERT(alert_);
  load();
}

NerrinSpice::~NerrinSpice() = default;

void NerrinSpice::steep() { load(); }

void NerrinSpice::rest() { endSession(false); }

void NerrinSpice::setPlannedMinutes(qint64 minutes) {
  if (assign(plannedMinutes_, minutes)) emit plannedMinutesChanged();
}

void NerrinSpice::setPlannedMinutesValue(double minutes) {
  // Held inside qint64 before the conversion, which is undefined beyond it.
  constexpr double most = 9.2e18;
  if (std::isfinite(minutes)) setPlannedMinutes(qint64(std::clamp(minutes, -most, most)));
}

void NerrinSpice::load() {
  const QString name = QLatin1String(key);
  if (!store_ || !store_->contains(name)) return;
  // Anything but a list that decodes is the user's too: kept until it is copied aside.
  const std::optional<QByteArray> bytes = store_->data(name);
  // A list as long as the settings file holds takes tens of milliseconds to
  // decode: what was read or written last is not read again.
  if (bytes && !held_.isEmpty() && *bytes == held_) return;
  const auto list = bytes ? Blocked::decodeList(*bytes) : std::nullopt;
  unreadable_ = !list;
  if (!list) return;
  held_ = *bytes;
  setBlocked(*list);
}

void NerrinSpice::save() {
  const auto bytes = Blocked::encodeList(blocked());
  // A list that cannot be stored is not what the store holds: the next steep reads it again.
  if (!bytes) held_.clear();
  if (!bytes || !store_) return;
  const QString name = QLatin1String(key);
  // What did not decode is replaced only once a copy of it is safe.
  if (unreadable_) {
    if (!store_->setAside(name, clock_->wallNow())) return;
    unreadable_ = false;
  }
  store_->setData(name, *bytes);
  held_ = *bytes;
}

void NerrinSpice::setBlocked(const QList<Blocked>& list) {
  if (blocked_.assign(list)) emit blockedChanged();
}

QSet<QString> NerrinSpice::listedIds() const {
  QSet<QString> ids;
  ids.reserve(blocked().size());
  for (const Blocked& b : blocked()) ids.insert(b.bundleID);
  return ids;
}

QVariantList NerrinSpice::runningApps() const {
  QList<Blocked> offered;
  if (workspace_) {
    // Listed ids, then each one offered: one row per program, however many
    // processes it runs; the first process's name stands for it.
    QSet<QString> taken = listedIds();
    for (const RunningApp& app : workspace_->runningApplications()) {
      if (!app.regular || app.isThisProgram || app.identifier.isEmpty() || app.name.isEmpty()) continue;
      if (taken.contains(app.identifier)) continue;
      taken.insert(app.identifier);
      offered.append({app.identifier, app.name});
    }
  }
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(offered.begin(), offered.end(),
                   [&](const Blocked& a, const Blocked& b) { return collator.compare(a.name, b.name) < 0; });
  QVariantList out;
  out.reserve(offered.size());
  for (const Blocked& b : offered) out.append(QVariant::fromValue(b));
  return out;
}

void NerrinSpice::block(const Blocked& app) {
  if (blocked().contains(app)) return;
  QList<Blocked> next = blocked();
  next.append(app);
  setBlocked(next);
  save();
}

void NerrinSpice::unblock(const Blocked& app) {
  QList<Blocked> next = blocked();
  next.removeIf([&](const Blocked& b) { return b.bundleID == app.bundleID; });
  // Told and stored even when it was not listed.
  blocked_.assign(next);
  emit blockedChanged();
  save();
}

void NerrinSpice::start() {
  // A spice that is off runs no session.
  if (session_ || !isEnabled()) return;
  session_ = Session{clock_->wallNow(), plannedMinutes_, 0};
  emit sessionChanged();
  sweep();
  // The handle is ours: dropping it (the end, a rest, the spice going) stops the ticks.
  timer_ = clock_->repeating(seconds(1), [this] { tick(); });
}

// Asks every listed program that shows a window to put it away; one that was
// in front when asked is an interruption.
void NerrinSpice::sweep() {
  if (!session_ || blocked().isEmpty() || !workspace_) return;
  const QSet<QString> listed = listedIds();
  for (const RunningApp& app : workspace_->runningApplications()) {
    if (!isListed(app, listed) || app.hidden) continue;
    workspace_->hide(app);
    if (!app.active) continue;
    ++session_->interruptions;
    emit sessionChanged();
  }
}

void NerrinSpice::tick() {
  if (!session_) return;
  if (session_->remaining(clock_->wallNow()) > 0) {
    sweep();
    return;
  }
  endSession(true);
  notifyDone();
}

void NerrinSpice::endSession(bool completed) {
  if (!session_) return;
  timer_.reset();
  if (completed && workspace_) {
    const QSet<QString> listed = listedIds();
    for (const RunningApp& app : workspace_->runningApplications()) {
      if (isListed(app, listed)) workspace_->unhide(app);
    }
  }
  session_.reset();
  emit sessionChanged();
}

// Called once the session has ended and told so: the alert meets the settled
// state and returns at once, so the tick that ended it finishes as any other.
// One alert at a time: a session that ends while the last one waits adds none.
void NerrinSpice::notifyDone() {
  if (alertShowing_) return;
  alertShowing_ = true;
  alert_->show(tr("Session finished."), tr("Nerrin is out of the way. Your apps are back."), tr("Thanks"),
               [this] { alertShowing_ = false; });
}

QVariant NerrinSpice::sessionValue() const { return session_ ? QVariant::fromValue(*session_) : QVariant(); }

QUrl NerrinSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Nerrin/NerrinPanel.qml")); }
QUrl NerrinSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Nerrin/NerrinMenuSection.qml"));
}

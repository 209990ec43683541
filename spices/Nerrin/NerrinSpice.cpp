#include "spices/Nerrin/NerrinSpice.h"

#include "kit/Defaults.h"
#include "kit/Observable.h"
#include "platform/Workspace.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

QVariantList variants(const QList<Blocked>& list) {
  QVariantList out;
  out.reserve(list.size());
  for (const Blocked& b : list) out.append(QVariant::fromValue(b));
  return out;
}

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
      alert_(alert ? std::move(alert) : std::make_unique<MessageBoxAlert>()) {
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
  const QVariant stored = store_ ? store_->object(QLatin1String(key)) : QVariant();
  if (!stored.isValid()) return;
  // Anything else stored there is the user's too, and kept as its text.
  const bool isData = stored.typeId() == QMetaType::QByteArray;
  const QByteArray bytes = isData ? stored.toByteArray() : stored.toString().toUtf8();
  const auto list = isData ? Blocked::decodeList(bytes) : std::nullopt;
  if (!list) {
    unreadable_ = bytes;
    return;
  }
  unreadable_.reset();
  if (assign(blocked_, *list)) emit blockedChanged();
}

void NerrinSpice::save() {
  const auto bytes = Blocked::encodeList(blocked_);
  if (!bytes || !store_) return;
  // What did not decode is replaced only once a copy of it is safe.
  if (unreadable_) {
    if (!setAside(*unreadable_)) return;
    unreadable_.reset();
  }
  store_->setData(QLatin1String(key), *bytes);
}

// Beside the settings file, under a name of its own; never over another file.
// A store in memory has nothing on disk to keep.
bool NerrinSpice::setAside(const QByteArray& bytes) const {
  const QString settings = store_->path();
  if (settings.isEmpty()) return true;
  const QString folder = QFileInfo(settings).absolutePath();
  const QString stamp = clock_->wallNow().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString base = folder + u'/' + QLatin1String(key) + QStringLiteral(".unreadable-") + stamp;
  if (!QDir().mkpath(folder)) return false;
  QString path = base;
  for (int n = 1; QFileInfo::exists(path); ++n) path = base + u'-' + QString::number(n);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  if (file.write(bytes) == bytes.size() && file.flush()) return true;
  file.remove();
  return false;
}

QSet<QString> NerrinSpice::listedIds() const {
  QSet<QString> ids;
  ids.reserve(blocked_.size());
  for (const Blocked& b : blocked_) ids.insert(b.bundleID);
  return ids;
}

QVariantList NerrinSpice::runningApps() const {
  QList<Blocked> offered;
  if (workspace_) {
    const QSet<QString> listed = listedIds();
    for (const RunningApp& app : workspace_->runningApplications()) {
      if (!app.regular || app.isThisProgram || app.identifier.isEmpty() || app.name.isEmpty()) continue;
      if (!listed.contains(app.identifier)) offered.append({app.identifier, app.name});
    }
  }
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(offered.begin(), offered.end(),
                   [&](const Blocked& a, const Blocked& b) { return collator.compare(a.name, b.name) < 0; });
  return variants(offered);
}

void NerrinSpice::block(const Blocked& app) {
  if (blocked_.contains(app)) return;
  blocked_.append(app);
  emit blockedChanged();
  save();
}

void NerrinSpice::unblock(const Blocked& app) {
  blocked_.removeIf([&](const Blocked& b) { return b.bundleID == app.bundleID; });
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
  if (!session_ || blocked_.isEmpty() || !workspace_) return;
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

// The timer is already gone: no tick arrives while the box waits.
void NerrinSpice::notifyDone() {
  alert_->run(tr("Session finished."), tr("Nerrin is out of the way. Your apps are back."), tr("Thanks"));
}

QVariant NerrinSpice::sessionValue() const { return session_ ? QVariant::fromValue(*session_) : QVariant(); }

QVariantList NerrinSpice::blockedList() const { return variants(blocked_); }

QUrl NerrinSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Nerrin/NerrinPanel.qml")); }
QUrl NerrinSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Nerrin/NerrinMenuSection.qml"));
}

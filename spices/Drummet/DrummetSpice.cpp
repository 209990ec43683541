#include "spices/Drummet/DrummetSpice.h"

#include "kit/Clock.h"
#include "kit/Observable.h"
#include "spices/Drummet/Drummet.h"

#include <QSet>

#include <algorithm>

SpiceIdentity DrummetSpice::identity() {
  return {QStringLiteral("drummet"),
          tr("Drummet"),
          tr("Storage & Uninstall"),
          tr("Finds what is large, cached or left behind, and puts it in the Trash."),
          tr("Drummet is what you are handed after the meal to clear everything up. Same job here."),
          Wave::Two,
          false};
}

DrummetSpice::DrummetSpice(const Context& context, std::unique_ptr<ScanSource> source, QObject* parent)
    : Spice(identity(), parent),
      clock_(context.clock),
      files_(context.desktop.files),
      source_(std::move(source)),
      scans_(2, context.quit, scanNiceness) {
  Q_ASSERT(source_);
}

DrummetSpice::~DrummetSpice() { scans_.stopAndWait(); }

void DrummetSpice::steep() {}

// A scan under way goes on and delivers its findings when it ends.
void DrummetSpice::rest() {
  findings_.clear();
  publishFindings();
  setScanning(false);
}

void DrummetSpice::seedDemo(const DemoContent& demo) {
  Q_UNUSED(demo)
  scan();
}

void DrummetSpice::scan() {
  if (isScanning_) return;
  setScanning(true);
  setRefusal({});
  findings_.clear();
  publishFindings();
  // The spice waits for its jobs before it goes, so `this` outlives the job;
  // the hand-back is an event for the spice, dropped if it is gone by then.
  // The scan's thread runs at the scan's nice value, and the walking threads
  // it starts inherit it.
  scans_.run([this, source = source_.get(), now = clock_->wallNow()](std::stop_token stop) {
    QList<Finding> found = source->run(now, stop);
    QMetaObject::invokeMethod(
        this, [this, found = std::move(found)]() mutable { deliver(std::move(found)); }, Qt::QueuedConnection);
  });
}

void DrummetSpice::deliver(QList<Finding> found) {
  if (assign(findings_, std::move(found))) publishFindings();
  setScanning(false);
}

void DrummetSpice::setScanning(bool on) {
  if (assign(isScanning_, on)) emit isScanningChanged();
}

void DrummetSpice::toggle(const Finding& finding) {
  const auto it = std::find_if(findings_.begin(), findings_.end(),
                               [&](const Finding& f) { return f.id == finding.id; });
  if (it == findings_.end()) return;
  it->selected = !it->selected;
  publishFindings();
}

void DrummetSpice::setAll(bool value) {
  for (Finding& f : findings_) {
    if (!showing_ || f.kind == *showing_) f.selected = value;
  }
  publishFindings();
}

void DrummetSpice::clear() {
  QList<Finding> requested;
  QList<Files::Item> items;
  for (const Finding& f : findings_) {
    if (!f.selected) continue;
    requested << f;
    items << f.item;
  }
  if (items.isEmpty()) return;
  setRefusal({});
  // Dropped by the Trash if the spice is gone; what was moved stays moved.
  files_->moveToTrash(items, clock_->wallNow(), this,
                      [this, requested](const QList<Files::Trashed>& outcomes) { settle(requested, outcomes); });
}

// By path, so it applies to the current findings, a newer scan's too; an item
// that changed is left out of the choice only where it is still what was asked.
void DrummetSpice::settle(const QList<Finding>& requested, const QList<Files::Trashed>& outcomes) {
  QSet<QByteArray> moved;
  QList<Files::Item> changed;
  qint64 reclaimed = 0;
  int refused = 0;
  std::optional<Files::Trashed> first;
  for (qsizetype i = 0; i < requested.size(); ++i) {
    const Files::Trashed outcome = outcomes.value(i, Files::Trashed::Failed);
    const QByteArray& path = requested[i].item.path;
    if (outcome == Files::Trashed::Moved) {
      moved << path;
      reclaimed += requested[i].bytes;
      continue;
    }
    ++refused;
    if (!first) first = outcome;
    if (outcome == Files::Trashed::Changed || outcome == Files::Trashed::Gone) changed << requested[i].item;
  }
  bool touched = findings_.removeIf([&](const Finding& f) { return moved.contains(f.item.path); }) > 0;
  for (Finding& f : findings_) {
    if (f.selected && changed.contains(f.item)) {
      f.selected = false;
      touched = true;
    }
  }
  if (touched) publishFindings();
  if (assign(lastReclaimed_, reclaimed)) emit lastReclaimedChanged();
  setRefusal(first ? Drummet::refusalLine(refused, *first) : QString());
}

void DrummetSpice::setRefusal(const QString& text) {
  if (assign(refusal_, text)) emit refusalChanged();
}

void DrummetSpice::reveal(const Finding& finding) { files_->reveal(finding.url); }

void DrummetSpice::setShowing(std::optional<Finding::Kind> kind) {
  if (!assign(showing_, kind)) return;
  shown_.assign(visible());
  emit showingChanged();
}

void DrummetSpice::publishFindings() {
  all_.assign(findings_);
  shown_.assign(visible());
  emit findingsChanged();
}

QList<Finding> DrummetSpice::visible() const {
  QList<Finding> shown;
  std::copy_if(findings_.begin(), findings_.end(), std::back_inserter(shown),
               [this](const Finding& f) { return !showing_ || f.kind == *showing_; });
  std::stable_sort(shown.begin(), shown.end(), [](const Finding& a, const Finding& b) { return a.bytes > b.bytes; });
  return shown;
}

qint64 DrummetSpice::selectedBytes() const {
  qint64 bytes = 0;
  for (const Finding& f : findings_) {
    if (f.selected) bytes += f.bytes;
  }
  return bytes;
}

qint64 DrummetSpice::total(Finding::Kind kind) const {
  qint64 bytes = 0;
  for (const Finding& f : findings_) {
    if (f.kind == kind) bytes += f.bytes;
  }
  return bytes;
}

qint64 DrummetSpice::totalBytes() const {
  qint64 bytes = 0;
  for (const Finding& f : findings_) bytes += f.bytes;
  return bytes;
}


QString DrummetSpice::showingName() const { return showing_ ? Finding::rawValue(*showing_) : QString(); }

void DrummetSpice::setShowingName(const QString& raw) {
  if (raw.isEmpty()) return setShowing(std::nullopt);
  if (const auto kind = Finding::kindFromRawValue(raw)) setShowing(kind);
}

QVariantMap DrummetSpice::totalMap() const {
  QVariantMap totals;
  for (const Finding::Kind kind : Finding::allKinds()) totals.insert(Finding::rawValue(kind), total(kind));
  return totals;
}

QUrl DrummetSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Drummet/DrummetPanel.qml")); }
QUrl DrummetSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Drummet/DrummetMenuSection.qml"));
}

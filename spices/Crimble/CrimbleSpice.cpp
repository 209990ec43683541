#include "spices/Crimble/CrimbleSpice.h"

#include "kit/Clock.h"
#include "kit/Defaults.h"
#include "kit/Observable.h"
#include "platform/Files.h"
#include "platform/PlatformWords.h"
#include "spices/Crimble/ShelfSizes.h"

#include <QSet>

#include <algorithm>

SpiceIdentity CrimbleSpice::identity() {
  return {QStringLiteral("crimble"),
          tr("Crimble"),
          PlatformWords::shelfRole(),
          PlatformWords::shelfSummary(),
          tr("A cinnamon quill is bark rolled into a strip that sits along a ledge. So does this."),
          Wave::Three,
          false};
}

CrimbleSpice::CrimbleSpice(const Context& context, std::unique_ptr<PanelHost> host, QObject* parent)
    : Spice(identity(), parent),
      clock_(context.clock),
      defaults_(context.defaults),
      files_(context.desktop.files),
      host_(std::move(host)),
      workers_(1, context.quit) {
  Q_ASSERT(host_);
  // Anything stored that is not a Bool counts as nothing stored; the
  // assignment writes the Bool back either way.
  setShowShelf(defaults_ ? defaults_->boolean(QLatin1String(showShelfKey)).value_or(true) : true);
}

CrimbleSpice::~CrimbleSpice() { handback_->close(); }

QUrl CrimbleSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Crimble/CrimblePanel.qml")); }

QUrl CrimbleSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Crimble/CrimbleMenuSection.qml"));
}

void CrimbleSpice::seedDemo(const DemoContent& demo) {
  if (demo.files) stage(*demo.files);
}

void CrimbleSpice::steep() {
  if (showShelf_) present();
}

void CrimbleSpice::rest() {
  dropPanel();
  clear();
}

void CrimbleSpice::setShowShelf(bool show) {
  if (assign(showShelf_, show)) emit showShelfChanged();
  if (defaults_) defaults_->setBool(QLatin1String(showShelfKey), show);
  if (show) {
    present();
  } else {
    dropPanel();
  }
}

// Made and placed once; a panel that exists is only brought to the front.
void CrimbleSpice::present() {
  if (!isEnabled()) return;
  if (panel_) {
    panel_->orderFront();
    return;
  }
  auto panel = std::make_unique<ShelfPanel>(host_->makeWindow(*this, ShelfPanel::size));
  panel->position(host_->mainScreen());
  panel->orderFront();
  panel_ = std::move(panel);
}

void CrimbleSpice::dropPanel() {
  if (!panel_) return;
  panel_->orderOut();
  panel_.reset();
}

// A drop can carry thousands of files: one pass over them with a set of what
// is held, then only the newest `capacity` of the new ones become items (each
// looks up its icon), and the views hear of the drop once.
void CrimbleSpice::stage(const QList<QUrl>& urls) {
  QSet<QUrl> seen;
  seen.reserve(staged_.size() + urls.size());
  for (const Staged& s : staged_) seen.insert(s.url);
  QList<QUrl> fresh;
  for (const QUrl& url : urls) {
    const qsizetype before = seen.size();
    seen.insert(url);
    if (seen.size() != before) fresh.append(url);
  }
  if (fresh.isEmpty()) return;
  const qsizetype keptNew = std::min<qsizetype>(fresh.size(), capacity);
  const qsizetype keptOld = std::min<qsizetype>(staged_.size(), capacity - keptNew);
  staged_.remove(0, staged_.size() - keptOld);
  const QDateTime now = clock_->wallNow();
  for (qsizetype i = fresh.size() - keptNew; i < fresh.size(); ++i) staged_.append(Staged(fresh[i], now));
  emit stagedChanged();
  measure();
}

void CrimbleSpice::remove(const Staged& item) {
  const bool removed = staged_.removeIf([&item](const Staged& s) { return s.id == item.id; }) > 0;
  emit stagedChanged();
  if (removed) measure();
}

void CrimbleSpice::clear() {
  staged_.clear();
  emit stagedChanged();
  measure();
}

void CrimbleSpice::reveal(const Staged& item) {
  if (files_) files_->reveal(item.url);
}

void CrimbleSpice::measure() {
  const quint64 round = ++measureRound_;
  if (staged_.isEmpty()) {
    takeSizes(round, 0, {});
    return;
  }
  QList<QUrl> urls;
  urls.reserve(staged_.size());
  for (const Staged& s : staged_) urls.append(s.url);
  workers_.run([back = handback_, this, round, urls](std::stop_token) {
    const ShelfSizes::Sizes sizes = ShelfSizes::measure(urls);
    // `this` is reached only through the way back, which closes as the spice goes.
    back->post([this, round, sizes] { takeSizes(round, sizes.total, sizes.folders); });
  });
}

void CrimbleSpice::takeSizes(quint64 round, qint64 total, const QList<QUrl>& folders) {
  if (round != measureRound_) return;
  answeredRound_ = round;
  if (assign(totalBytes_, total)) emit totalBytesChanged();
  // A name alone cannot tell a folder; the stat can, so its picture follows.
  bool changed = false;
  const QIcon folder = folders.isEmpty() ? QIcon() : Staged::folderIcon();
  for (Staged& s : staged_) {
    if (folder.isNull() || !folders.contains(s.url) || s.icon.cacheKey() == folder.cacheKey()) continue;
    s.icon = folder;
    changed = true;
  }
  if (changed) emit stagedChanged();
}

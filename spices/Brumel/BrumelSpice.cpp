#include "spices/Brumel/BrumelSpice.h"

#include "kit/Observable.h"
#include "spices/Brumel/HexColour.h"
#include "platform/Pasteboard.h"
#include "platform/Workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>
#include <QUrl>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

// Password managers mark what they copy so that clipboard histories keep it out.
constexpr auto secretHint = "x-kde-passwordManagerHint";

bool isLocalHost(const QString& host) {
  return host.isEmpty() || host.compare(u"localhost", Qt::CaseInsensitive) == 0 ||
         host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

// A text/uri-list (RFC 2483): one URL a line, and lines that begin with "#"
// are comments. Taken only when every other line is a URL with a scheme.
std::optional<Wound> fromUriList(const QByteArray& list, const QDateTime& now) {
  std::optional<QUrl> first;
  for (qsizetype from = 0; from < list.size();) {
    qsizetype end = list.indexOf('\n', from);
    if (end < 0) end = list.size();
    const QByteArrayView line = QByteArrayView(list).sliced(from, end - from).trimmed();
    from = end + 1;
    if (line.isEmpty() || line.startsWith('#')) continue;
    QUrl url(QString::fromUtf8(line));
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    if (!first) first = std::move(url);
  }
  if (!first) return std::nullopt;
  const QUrl& url = *first;
  // A file URL naming another host is no file here.
  if (url.isLocalFile() && isLocalHost(url.host())) {
    const QString path = QDir::cleanPath(url.path());
    const QString name = QFileInfo(path).fileName();
    return Wound(Wound::Kind::File, Wound::firstCharacters(name.isEmpty() ? path : name, BrumelSpice::previewLength),
                 path, now);
  }
  QString address = url.toString(QUrl::FullyEncoded);
  QString preview = Wound::firstCharacters(address, BrumelSpice::previewLength);
  return Wound(Wound::Kind::Url, std::move(preview), std::move(address), now);
}

}  // namespace

SpiceIdentity BrumelSpice::identity() {
  return {QStringLiteral("brumel"), tr("Brumel"), tr("Clipboard"), tr("Keeps what you copy, and puts any of it back."),
          tr("A cardamom pod is a container. It holds its seeds, intact and in order, until the moment you crack it "
             "open."),
          Wave::One, true};
}

BrumelSpice::BrumelSpice(const Context& context, QObject* parent)
    : Spice(identity(), parent),
      clock_(context.clock),
      pasteboard_(context.desktop.pasteboard),
      workspace_(context.desktop.workspace),
      back_(Handback::to(this)),
      workers_(1, context.quit) {
  lastChangeCount_ = changeCount();
}

BrumelSpice::~BrumelSpice() { back_->close(); }

qint64 BrumelSpice::changeCount() const { return pasteboard_ ? pasteboard_->changeCount() : 0; }

QUrl BrumelSpice::dashboard() const { return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Brumel/BrumelPanel.qml")); }

QUrl BrumelSpice::menuSection() const {
  return QUrl(QStringLiteral("qrc:/qt/qml/Orvik/Brumel/BrumelMenuSection.qml"));
}

void BrumelSpice::setSearch(const QString& search) {
  if (assign(search_, search)) emit searchChanged();
}

void BrumelSpice::steep() {
  if (timer_) return;
  // What is on the clipboard already was copied before we watched.
  lastChangeCount_ = changeCount();
  timer_ = clock_->repeating(seconds(0.5), [this] { poll(); });
}

void BrumelSpice::rest() {
  timer_.reset();
  if (items_.removeIf([](const Wound& w) { return !w.pinned; }) > 0) emit itemsChanged();
}

void BrumelSpice::poll() {
  const qint64 count = changeCount();
  if (count == lastChangeCount_) return;
  const QMimeData* contents = pasteboard_->contents();
  if (!contents) return;  // still on its way: a later poll takes it
  lastChangeCount_ = count;
  std::optional<Wound> made = classify(*contents, clock_->wallNow(), LongText::KindLater);
  if (!made) return;
  const bool kindLater = made->kind == Wound::Kind::Text && made->text && made->text->size() > kindLaterFrom;
  for (Wound& held : items_) {
    if (repeats(held, *made, kindLater)) {
      held.woundAt = made->woundAt;
      held.seen_ = ++sightings_;
      emit itemsChanged();
      return;
    }
  }
  if (workspace_) {
    if (const auto app = workspace_->frontmostApplication(); app && !app->name.isEmpty()) made->source = app->name;
  }
  made->seen_ = ++sightings_;
  items_.append(std::move(*made));
  if (kindLater) findKindLater(items_.last());
  release();
  emit itemsChanged();
}

bool BrumelSpice::repeats(const Wound& held, const Wound& made, bool madeKindLater) const {
  if (held.matchKey() != made.matchKey()) return false;
  if (held.kind == made.kind) return true;
  // While either kind is still unknown, texts with the same head are one
  // entry, whatever kind the rest of them would give.
  const auto fromText = [](Wound::Kind k) {
    return k == Wound::Kind::Text || k == Wound::Kind::Code || k == Wound::Kind::Colour;
  };
  return (madeKindLater || kindsDue_.contains(held.id)) && fromText(held.kind) && fromText(made.kind);
}

void BrumelSpice::findKindLater(const Wound& wound) {
  kindsDue_.insert(wound.id);
  workers_.run([this, back = back_, id = wound.id, text = *wound.text](std::stop_token) {
    const Wound::Kind kind = detectKind(text);
    back->post([this, id, kind] { kindFound(id, kind); });
  });
}

void BrumelSpice::kindFound(const QUuid& id, Wound::Kind kind) {
  if (!kindsDue_.remove(id)) return;  // forgotten, or trimmed, meanwhile
  for (Wound& held : items_) {
    if (held.id != id) continue;
    if (held.kind == kind) return;
    held.kind = kind;
    emit itemsChanged();
    return;
  }
}

void BrumelSpice::release() {
  QList<const Wound*> unpinned;
  qint64 held = 0;
  for (const Wound& w : items_) {
    held += textBytes(w);
    if (!w.pinned) unpinned << &w;
  }
  qsizetype excess = unpinned.size() - capacity();
  if (excess <= 0 && held <= textBudget) return;
  std::stable_sort(unpinned.begin(), unpinned.end(), [](const Wound* a, const Wound* b) { return a->seen_ < b->seen_; });
  // The longest unseen go first, until both the count and the text fit; the
  // copy just made stays, however large.
  const Wound* newest = &items_.last();
  QSet<QUuid> gone;
  for (const Wound* w : unpinned) {
    if (excess <= 0 && held <= textBudget) break;
    if (w == newest) continue;
    gone.insert(w->id);
    held -= textBytes(*w);
    --excess;
  }
  items_.removeIf([&gone](const Wound& w) { return gone.contains(w.id); });
}

qint64 BrumelSpice::textBytes(const Wound& wound) {
  return wound.text ? wound.text->size() * qint64(sizeof(QChar)) : 0;
}

QList<Wound> BrumelSpice::visible() const {
  QList<Wound> sorted = items_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Wound& a, const Wound& b) {
    if (a.pinned != b.pinned) return a.pinned;
    return a.woundAt > b.woundAt;
  });
  if (search_.isEmpty()) return sorted;
  const QString key = Wound::caseless(search_);
  sorted.removeIf([&key](const Wound& w) { return !w.previewContains(key); });
  return sorted;
}

void BrumelSpice::restore(const Wound& wound) {
  if (!wound.text || !pasteboard_) return;
  pasteboard_->writeString(*wound.text);
  lastChangeCount_ = changeCount();
}

void BrumelSpice::togglePin(const Wound& wound) {
  for (Wound& held : items_) {
    if (held.id == wound.id) {
      held.pinned = !held.pinned;
      emit itemsChanged();
      return;
    }
  }
}

void BrumelSpice::forget(const Wound& wound) {
  if (items_.removeIf([&wound](const Wound& w) { return w.id == wound.id; }) > 0) emit itemsChanged();
}

std::optional<Wound> BrumelSpice::classify(const QMimeData& contents, const QDateTime& now, LongText longText) {
  const QStringList formats = contents.formats();
  if (formats.contains(QLatin1String(secretHint)) && contents.data(QLatin1String(secretHint)) == "secret") {
    return std::nullopt;
  }
  if (formats.contains(QLatin1String("text/uri-list"))) {
    if (auto wound = fromUriList(contents.data(QStringLiteral("text/uri-list")), now)) return wound;
  }
  if (contents.hasText()) {
    // The one read of a copy that may be many megabytes: the entry keeps this
    // string as its text, and a bounded copy of its head as the preview.
    QString s = contents.text();
    if (!QStringView(s).trimmed().isEmpty()) {
      const bool later = longText == LongText::KindLater && s.size() > kindLaterFrom;
      const Wound::Kind kind = later ? Wound::Kind::Text : detectKind(s);
      QString preview = Wound::firstCharacters(s, previewLength);
      return Wound(kind, std::move(preview), std::move(s), now);
    }
  }
  // Presence is enough: an image is never fetched or decoded.
  if (std::any_of(formats.begin(), formats.end(), [](const QString& f) { return f.startsWith(u"image/"); })) {
    return Wound(Wound::Kind::Image, tr("Image"), std::nullopt, now);
  }
  return std::nullopt;
}

Wound::Kind BrumelSpice::detectKind(QStringView text) {
  const QStringView t = text.trimmed();
  if (HexColour::fromHexString(t)) return Wound::Kind::Colour;
  static const std::array<QString, 11> markers{
      QStringLiteral("func "),  QStringLiteral("class "), QStringLiteral("import "), QStringLiteral("const "),
      QStringLiteral("def "),   QStringLiteral("return "), QStringLiteral("=> "),    QStringLiteral("();"),
      QStringLiteral("{\n"),    QStringLiteral("</"),     QStringLiteral("SELECT ")};
  // One pass, whatever the length, and one test a character: a marker can
  // start only where the character and the next are its first two (trying
  // every marker at each of their first characters took over a second for a
  // large copy of plain letters).
  using Table = std::array<std::uint16_t, 129>;  // markers by character; the last stands for non-ASCII
  static const std::array<Table, 2> lead = [] {
    std::array<Table, 2> table{};
    for (std::size_t m = 0; m < markers.size(); ++m)
      for (int k = 0; k < 2; ++k) table[k][markers[m].at(k).unicode()] |= std::uint16_t(1u << m);
    return table;
  }();
  const char16_t* chars = t.utf16();
  const qsizetype size = t.size();
  std::uint16_t opening = size > 0 ? lead[0][std::min<unsigned>(chars[0], 128)] : 0;
  for (qsizetype i = 1; i < size; ++i) {
    const unsigned c = std::min<unsigned>(chars[i], 128);
    for (std::uint16_t hit = opening & lead[1][c]; hit != 0; hit &= hit - 1) {
      if (t.sliced(i - 1).startsWith(markers[std::countr_zero(hit)])) return Wound::Kind::Code;
    }
    opening = lead[0][c];
  }
  return Wound::Kind::Text;
}

#include "spices/Brumel/Wound.h"

#include <QLocale>
#include <QTextBoundaryFinder>

#include <array>

namespace {

constexpr std::array<std::pair<Wound::Kind, const char*>, 6> rawValues{{
    {Wound::Kind::Text, "text"},
    {Wound::Kind::Code, "code"},
    {Wound::Kind::Url, "url"},
    {Wound::Kind::Colour, "colour"},
    {Wound::Kind::Image, "image"},
    {Wound::Kind::File, "file"},
}};

bool sameText(const QString& a, const QString& b) {
  return a == b || Wound::canonical(a) == Wound::canonical(b);
}

}  // namespace

QString Wound::rawValue(Kind kind) {
  for (const auto& [k, raw] : rawValues) {
    if (k == kind) return QLatin1String(raw);
  }
  return {};
}

std::optional<Wound::Kind> Wound::kindFromRawValue(const QString& raw) {
  for (const auto& [k, value] : rawValues) {
    if (raw == QLatin1String(value)) return k;
  }
  return std::nullopt;
}

Wound::Wound(Kind kind, QString preview, std::optional<QString> text, QDateTime woundAt)
    : id(QUuid::createUuid()),
      kind(kind),
      preview(std::move(preview)),
      text(std::move(text)),
      woundAt(std::move(woundAt)),
      matchKey_(canonical(this->preview)),
      searchKey_(caseless(this->preview)) {}

bool Wound::operator==(const Wound& other) const {
  return id == other.id && kind == other.kind && sameText(preview, other.preview) &&
         text.has_value() == other.text.has_value() && (!text || sameText(*text, *other.text)) &&
         woundAt == other.woundAt && pinned == other.pinned && source.isNull() == other.source.isNull() &&
         sameText(source, other.source);
}

QString Wound::canonical(const QString& s) { return s.normalized(QString::NormalizationForm_C); }

QString Wound::caseless(const QString& s) {
  // Mapped decomposed, so an accent keeps its letter whatever form the text came in.
  return QLocale().toLower(s.normalized(QString::NormalizationForm_D)).normalized(QString::NormalizationForm_C);
}

bool Wound::previewContains(const QString& caselessQuery) const {
  // Whole characters only: "cafe" is not found in "café", nor "q" in "q̃".
  std::optional<QTextBoundaryFinder> finder;
  for (qsizetype at = searchKey_.indexOf(caselessQuery); at >= 0; at = searchKey_.indexOf(caselessQuery, at + 1)) {
    if (!finder) finder.emplace(QTextBoundaryFinder::Grapheme, searchKey_);
    finder->setPosition(at);
    if (!finder->isAtBoundary()) continue;
    finder->setPosition(at + caselessQuery.size());
    if (finder->isAtBoundary()) return true;
  }
  return false;
}

QString Wound::firstCharacters(const QString& s, qsizetype count) {
  if (count <= 0) return {};
  // Look at a window that surely holds `count` clusters of plain text, and
  // widen it only for text heavy with combining marks; a boundary finder over
  // the whole of a huge copy would cost its full length.
  for (qsizetype window = count * 4 + 16;; window *= 2) {
    const bool whole = window >= s.size();
    const QString part = whole ? s : s.left(window);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, part);
    qsizetype clusters = 0;
    qsizetype end = 0;
    while (clusters < count) {
      const qsizetype next = finder.toNextBoundary();
      if (next < 0) break;
      end = next;
      ++clusters;
    }
    // A boundary at the window's end may fall inside a cluster that goes on.
    if (whole) return clusters < count ? s : s.left(end);
    if (clusters == count && end < part.size()) return s.left(end);
  }
}

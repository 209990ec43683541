#include "spices/Brumel/Wound.h"

#include <QTextBoundaryFinder>

#include <unicode/stringoptions.h>
#include <unicode/ustring.h>

#include <algorithm>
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

// Full case folding (ß becomes ss, ﬁ becomes fi); Qt folds one code unit to one.
QString folded(const QString& s) {
  QString out(s.size() + 8, Qt::Uninitialized);
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = u_strFoldCase(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                                    reinterpret_cast<const UChar*>(s.utf16()), static_cast<int32_t>(s.size()),
                                    U_FOLD_CASE_DEFAULT, &status);
    if (U_SUCCESS(status)) {
      out.truncate(n);
      return out;
    }
    if (status != U_BUFFER_OVERFLOW_ERROR) break;
    out.resize(n);
  }
  return s.toCaseFolded();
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
      matchKey_(canonical(this->preview)) {
  // Folded a character at a time: folding and normalising change lengths, and
  // the starts tie each folded piece to the character it came from.
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, this->preview);
  searchKey_.reserve(this->preview.size());
  for (qsizetype at = 0, next = finder.toNextBoundary(); next > 0; at = next, next = finder.toNextBoundary()) {
    searchStarts_.append(static_cast<int>(searchKey_.size()));
    const QChar c = this->preview.at(at);
    if (next - at == 1 && c.unicode() < 128) {
      searchKey_ += c.toLower();
    } else {
      searchKey_ += caseless(this->preview.sliced(at, next - at));
    }
  }
  searchStarts_.append(static_cast<int>(searchKey_.size()));
}

bool Wound::operator==(const Wound& other) const {
  return id == other.id && kind == other.kind && sameText(preview, other.preview) &&
         text.has_value() == other.text.has_value() && (!text || sameText(*text, *other.text)) &&
         woundAt == other.woundAt && pinned == other.pinned && source.isNull() == other.source.isNull() &&
         sameText(source, other.source);
}

QString Wound::canonical(const QString& s) { return s.normalized(QString::NormalizationForm_C); }

QString Wound::caseless(const QString& s) {
  // Folded decomposed, so an accent keeps its letter whatever form the text came in.
  return folded(s.normalized(QString::NormalizationForm_D)).normalized(QString::NormalizationForm_C);
}

bool Wound::previewContains(const QString& caselessQuery) const {
  // Whole characters only: "cafe" is not found in "café", nor "q" in "q̃", nor "stras" in "Straße".
  const auto starts = [this](qsizetype at) {
    return std::binary_search(searchStarts_.begin(), searchStarts_.end(), static_cast<int>(at));
  };
  for (qsizetype at = searchKey_.indexOf(caselessQuery); at >= 0; at = searchKey_.indexOf(caselessQuery, at + 1)) {
    if (starts(at) && starts(at + caselessQuery.size())) return true;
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
      if (next - end > longestCharacter) {
        // Text shaping of one huge cluster takes seconds; cut it, never inside a surrogate pair.
        qsizetype cut = end + longestCharacter;
        if (s.at(cut - 1).isHighSurrogate()) --cut;
        return s.left(cut);
      }
      end = next;
      ++clusters;
    }
    // A boundary at the window's end may fall inside a cluster that goes on.
    if (whole) return clusters < count ? s : s.left(end);
    if (clusters == count && end < part.size()) return s.left(end);
  }
}

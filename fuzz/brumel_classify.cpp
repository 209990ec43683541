// A copy as the clipboard offers it: formats and their payloads, classified
// into a history entry, whose preview is then searched.
//   input: format \0 payload \0 format \0 payload ... [\0 search]
#include "fuzz/FuzzInput.h"
#include "spices/Brumel/BrumelSpice.h"

#include <QTextBoundaryFinder>

namespace {

// The first `count` characters as a person sees them, counted over all of `s`.
QString expectedHead(const QString& s, qsizetype count) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
  qsizetype end = 0;
  for (qsizetype n = 0; n < count; ++n) {
    const qsizetype next = finder.toNextBoundary();
    if (next < 0) return s;
    end = next;
  }
  return s.left(end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = fuzz::parts(data, size);
  QMimeData contents;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) contents.setData(QString::fromUtf8(parts[i]), parts[i + 1]);
  const QString search = parts.size() % 2 ? QString::fromUtf8(parts.last()) : QString();

  const std::optional<Wound> wound = BrumelSpice::classify(contents, QDateTime::fromSecsSinceEpoch(0));
  if (contents.data(QStringLiteral("x-kde-passwordManagerHint")) == "secret") {
    fuzz::require(!wound, "a secret is never recorded");
  }
  if (!wound) return 0;
  const bool textual = wound->kind == Wound::Kind::Text || wound->kind == Wound::Kind::Code ||
                       wound->kind == Wound::Kind::Colour;
  if (textual) {
    const QString text = contents.text();
    fuzz::require(wound->text == text, "a text entry keeps the whole text");
    fuzz::require(wound->preview == expectedHead(text, 400), "the preview is the first 400 characters");
  }
  wound->previewContains(Wound::caseless(search));
  // A short head, so that texts heavy with marks outgrow the first window.
  const qsizetype count = qsizetype(size % 23) + 1;
  fuzz::require(Wound::firstCharacters(wound->preview, count) == expectedHead(wound->preview, count),
                "the first characters, whatever the window");
  return 0;
}

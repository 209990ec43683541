#include "spices/Brumel/HexColour.h"

#include "kit/Orvik.h"

#include <QTextBoundaryFinder>

namespace {

int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<QColor> HexColour::fromHexString(QStringView text) {
  const QStringView trimmed = text.trimmed();
  // Longer than any colour: no need to look further into what may be a huge copy.
  if (!trimmed.startsWith(u'#') || trimmed.size() > 7) return std::nullopt;
  const QStringView digits = trimmed.sliced(1);
  // Counted as a person sees characters: a digit with a combining mark is one
  // character, and not a digit.
  QList<QStringView> characters;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, digits.data(), digits.size());
  for (qsizetype start = 0, end; (end = finder.toNextBoundary()) >= 0 && characters.size() <= 6; start = end) {
    characters << digits.mid(start, end - start);
  }
  if (characters.size() == 3) characters = {characters[0], characters[0], characters[1],
                                            characters[1], characters[2], characters[2]};
  if (characters.size() != 6) return std::nullopt;
  quint32 value = 0;
  for (QStringView c : characters) {
    const int digit = c.size() == 1 ? hexDigit(c[0]) : -1;
    if (digit < 0) return std::nullopt;
    value = value << 4 | quint32(digit);
  }
  return colourFromHex(value);
}

QVariant HexColour::parse(const QString& text) const {
  const auto colour = fromHexString(text);
  return colour ? QVariant(*colour) : QVariant();
}

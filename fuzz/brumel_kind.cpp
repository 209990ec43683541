// The kind of a copied text: colour, code or text.
#include "fuzz/FuzzInput.h"
#include "spices/Brumel/BrumelSpice.h"
#include "spices/Brumel/HexColour.h"

#include <array>

namespace {

// What makes a text code, searched for plainly: the kind's one-pass scan must
// find the same.
bool hasCodeMarker(QStringView text) {
  static const std::array<QString, 11> markers{
      QStringLiteral("func "),  QStringLiteral("class "), QStringLiteral("import "), QStringLiteral("const "),
      QStringLiteral("def "),   QStringLiteral("return "), QStringLiteral("=> "),    QStringLiteral("();"),
      QStringLiteral("{\n"),    QStringLiteral("</"),     QStringLiteral("SELECT ")};
  const QStringView t = text.trimmed();
  return std::any_of(markers.begin(), markers.end(), [t](const QString& m) { return t.contains(m); });
}

void check(QStringView text) {
  const Wound::Kind kind = BrumelSpice::detectKind(text);
  // The history's kind and the swatch ask the same rule.
  const bool colour = HexColour::fromHexString(text).has_value();
  fuzz::require((kind == Wound::Kind::Colour) == colour, "a colour kind exactly for a colour");
  if (!colour) {
    fuzz::require((kind == Wound::Kind::Code) == hasCodeMarker(text), "a code kind exactly for a marker");
    fuzz::require(kind == Wound::Kind::Code || kind == Wound::Kind::Text, "text, code or colour");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check(fuzz::ExactText(QString::fromUtf8(fuzz::bytes(data, size))).view());
  check(fuzz::ExactText::raw(data, size).view());
  return 0;
}

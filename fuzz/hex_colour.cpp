// The colour rule: "#" and three or six hexadecimal digits, blanks around.
#include "fuzz/FuzzInput.h"
#include "spices/Brumel/HexColour.h"

namespace {

int hexDigit(char16_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The same rule, read plainly over code units: a combining mark or any other
// non-digit fails it either way.
std::optional<QRgb> expected(QStringView text) {
  const QStringView t = text.trimmed();
  if (!t.startsWith(u'#') || (t.size() != 4 && t.size() != 7)) return std::nullopt;
  QRgb value = 0;
  for (qsizetype i = 1; i < t.size(); ++i) {
    const int d = hexDigit(t[i].unicode());
    if (d < 0) return std::nullopt;
    value = value << 4 | QRgb(d);
    if (t.size() == 4) value = value << 4 | QRgb(d);
  }
  return 0xFF000000u | value;
}

void check(QStringView text) {
  const auto colour = HexColour::fromHexString(text);
  const auto wanted = expected(text);
  fuzz::require(colour.has_value() == wanted.has_value(), "a colour exactly for #RGB and #RRGGBB");
  if (colour) fuzz::require(colour->rgba() == *wanted, "the colour the digits say");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check(fuzz::ExactText(QString::fromUtf8(fuzz::bytes(data, size))).view());
  check(fuzz::ExactText::raw(data, size).view());
  return 0;
}

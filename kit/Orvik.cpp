#include "kit/Orvik.h"

const QHash<QString, QColor>& Orvik::spiceColours() {
  static const QHash<QString, QColor> table = [] {
    QHash<QString, QColor> t;
    t.reserve(10);
    t.insert("vantor", colourFromHex(0xC9A06A));
    t.insert("brumel", colourFromHex(0x7A9A46));
    t.insert("ostrel", colourFromHex(0xA15F3A));
    t.insert("pellow", colourFromHex(0x939DB0));
    t.insert("hesk", colourFromHex(0xC98A2E));
    t.insert("drummet", colourFromHex(0xA9B863));
    t.insert("lumbra", colourFromHex(0xD2542A));
    t.insert("nerrin", colourFromHex(0x5A7832));
    t.insert("zandor", colourFromHex(0x82B400));
    t.insert("crimble", colourFromHex(0xC08658));
    return t;
  }();
  return table;
}

QColor Orvik::accentFor(const QString& id) {
  const auto& table = spiceColours();
  const auto it = table.constFind(id);
  return it == table.cend() ? brass() : *it;
}

QVariantMap Orvik::spiceColourMap() {
  QVariantMap map;
  const auto& table = spiceColours();
  for (auto it = table.cbegin(); it != table.cend(); ++it) map.insert(it.key(), it.value());
  return map;
}


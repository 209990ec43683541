#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Colours written as #RGB or #RRGGBB, for the swatch of a copied colour.
class HexColour : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;

  // Trimmed of blanks; a number sign, then exactly three or six hexadecimal
  // digits (0-9, a-f, A-F) and nothing else; #abc is #aabbcc. No colour for
  // anything else: no "0x", no sign, no blank inside. The one rule for what a
  // colour is: the history's kind of a copy and the swatch both ask it.
  static std::optional<QColor> fromHexString(QStringView text);

  // The colour, or undefined when the text is not one.
  Q_INVOKABLE QVariant parse(const QString& text) const;
};

#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One entry of the clipboard history. A value: the spice hands out copies, and
// its actions find their entry by id. `kind` reaches QML as its raw value.
class Wound {
  Q_GADGET
  QML_VALUE_TYPE(wound)
  Q_PROPERTY(QString id READ idText CONSTANT)
  Q_PROPERTY(QString kind READ kindName CONSTANT)
  Q_PROPERTY(QString preview MEMBER preview CONSTANT)
  Q_PROPERTY(QString text READ textOrEmpty CONSTANT)
  Q_PROPERTY(bool hasText READ hasText CONSTANT)
  Q_PROPERTY(QDateTime woundAt MEMBER woundAt CONSTANT)
  Q_PROPERTY(bool pinned MEMBER pinned CONSTANT)
  Q_PROPERTY(QString source MEMBER source CONSTANT)

 public:
  enum class Kind { Text, Code, Url, Colour, Image, File };
  Q_ENUM(Kind)
  static QString rawValue(Kind kind);
  // Nothing for a raw value that is none of the six.
  static std::optional<Kind> kindFromRawValue(const QString& raw);

  Wound() = default;
  // A new entry with a new id, unpinned and without a source.
  Wound(Kind kind, QString preview, std::optional<QString> text, QDateTime woundAt);

  QUuid id;
  Kind kind = Kind::Text;
  QString preview;
  std::optional<QString> text;  // what a put-back writes; none for an image
  QDateTime woundAt;
  bool pinned = false;
  QString source;  // null when no program was in front

  // All seven fields; strings compare as a person reads them (canonically
  // equivalent forms are equal).
  bool operator==(const Wound& other) const;

  // The preview as the repetition test and the search compare it.
  const QString& matchKey() const { return matchKey_; }
  // Whether the preview holds the query (made by caseless()) as whole characters.
  bool previewContains(const QString& caselessQuery) const;
  // Canonical form: "é" typed as one code point or as e + accent is the same text.
  static QString canonical(const QString& s);
  // Canonical and fully case-folded, for searches: "STRASSE" matches "Straße".
  static QString caseless(const QString& s);
  // The first `count` characters as a person sees them (grapheme clusters);
  // reads only as far into `s` as it must. A character longer than
  // `longestCharacter` code units (a pile of combining marks) ends the text
  // inside it, so no preview costs more than a few code units a character to draw.
  static QString firstCharacters(const QString& s, qsizetype count);
  static constexpr qsizetype longestCharacter = 32;

  QString idText() const { return id.toString(QUuid::WithoutBraces); }
  QString kindName() const { return rawValue(kind); }
  QString textOrEmpty() const { return text.value_or(QString()); }
  bool hasText() const { return text.has_value(); }

 private:
  friend class BrumelSpice;
  QString matchKey_;
  // caseless() of the preview, character by character, and where each character
  // starts in it (and its end), so a match can be held to whole characters of the preview.
  QString searchKey_;
  QList<int> searchStarts_;
  // When the spice last saw this copy, counted in copies: trimming goes by it
  // rather than by the wall clock, which the user may set back.
  quint64 seen_ = 0;
};

Q_DECLARE_METATYPE(Wound)

#pragma once

#include <QDateTime>
#include <QImage>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// One kept shot and what was read in it. A value: the spice hands out copies,
// and its actions find their shot by id. The picture is the one part shared
// by every copy, and it goes from all of them when the spice lets the shot
// go: a copy left behind (a view's, a script's, until its garbage is
// collected) holds no pixels.
class Capture {
  Q_GADGET
  QML_VALUE_TYPE(capture)
  Q_PROPERTY(QString id READ idText CONSTANT)
  Q_PROPERTY(QDateTime takenAt MEMBER takenAt CONSTANT)
  Q_PROPERTY(QString text READ textOrEmpty CONSTANT)
  Q_PROPERTY(bool hasText READ hasText CONSTANT)
  Q_PROPERTY(bool isReading MEMBER isReading CONSTANT)
  Q_PROPERTY(int lineCount READ lineCount CONSTANT)

 public:
  Capture() = default;
  // A new shot, being read: a new id and no text yet.
  Capture(QImage image, QDateTime takenAt);

  QUuid id;
  QDateTime takenAt;
  std::optional<QString> text;  // none while reading, and when nothing was found
  bool isReading = false;

  // The shot's picture while the shot is kept; a null image once let go.
  QImage image() const { return picture_ ? picture_->image : QImage(); }
  // Lets go of the picture, in this copy and every other.
  void release() const;

  // The same shot in the same state: the picture is compared by identity.
  bool operator==(const Capture& other) const;

  // The recogniser's lines as a shot's text: joined by line feeds, every
  // line kept as it came, an empty one too; none for no lines.
  static std::optional<QString> joined(const QStringList& lines);
  // How many lines of text a text holds: its pieces between line feeds,
  // leaving out empty ones (a piece of blanks counts).
  static int lineCount(QStringView text);

  QString idText() const { return id.toString(QUuid::WithoutBraces); }
  QString textOrEmpty() const { return text.value_or(QString()); }
  bool hasText() const { return text.has_value(); }
  int lineCount() const { return text ? lineCount(*text) : 0; }

 private:
  struct Picture {
    QImage image;
  };
  std::shared_ptr<Picture> picture_;
};

Q_DECLARE_METATYPE(Capture)

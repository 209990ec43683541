#pragma once

#include "platform/Files.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One item offered for the Trash. A value: the spice hands out copies, and its
// actions find their finding by id. `kind` reaches QML as its raw value.
class Finding {
  Q_GADGET
  QML_VALUE_TYPE(finding)
  Q_PROPERTY(QString id READ idText CONSTANT)
  Q_PROPERTY(QString kind READ kindName CONSTANT)
  Q_PROPERTY(QUrl url MEMBER url CONSTANT)
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(double bytes READ bytesValue CONSTANT)
  Q_PROPERTY(QString note MEMBER note CONSTANT)
  Q_PROPERTY(bool selected MEMBER selected CONSTANT)

 public:
  enum class Kind { Cache, Large, Leftover };
  Q_ENUM(Kind)
  // Every kind, in declaration order.
  static QList<Kind> allKinds();
  static QString rawValue(Kind kind);
  // Exact match only (case and spaces included); nothing for any other text.
  static std::optional<Kind> kindFromRawValue(const QString& raw);

  Finding() = default;
  // A new finding with a new id, chosen for the Trash.
  Finding(Kind kind, Files::Item item, qint64 bytes, QString note);

  QUuid id;
  Kind kind = Kind::Cache;
  QUrl url;  // the folder of a cache or a leftover, the file of a large file
  // The same item as the file system names it, and what it was when found:
  // what the Trash is asked to move.
  Files::Item item;
  qint64 bytes = 0;
  QString note;  // why it was found, shown under its name
  bool selected = true;

  bool operator==(const Finding&) const = default;

  QString idText() const { return id.toString(QUuid::WithoutBraces); }
  QString kindName() const { return rawValue(kind); }
  // As QML counts: a number, exact up to 2^53 bytes.
  double bytesValue() const { return double(bytes); }
  // The item's own name, the last part of its path, for display only.
  QString name() const;
};

Q_DECLARE_METATYPE(Finding)

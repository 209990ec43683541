#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One program on the keep-out list: its identifier (RunningApp::identifier)
// and the name it had when it was offered. Lists are keyed by the identifier.
class Blocked {
  Q_GADGET
  QML_VALUE_TYPE(blocked)
  Q_PROPERTY(QString bundleID MEMBER bundleID CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)

 public:
  QString bundleID;
  QString name;

  QString id() const { return bundleID; }
  bool operator==(const Blocked&) const = default;

  // The stored form: compact UTF-8 JSON, an array of {"bundleID","name"} in
  // that order, "/" written as "\/" and all else beyond ASCII as raw UTF-8.
  // Nothing for a text that is no Unicode (a lone surrogate).
  static std::optional<QByteArray> encodeList(const QList<Blocked>& list);
  // Members by name, others ignored; nothing when any element lacks either
  // string member or the bytes are no JSON array.
  static std::optional<QList<Blocked>> decodeList(const QByteArray& bytes);
};

Q_DECLARE_METATYPE(Blocked)

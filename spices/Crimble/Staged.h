#pragma once

#include <QDateTime>
#include <QIcon>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One file parked on the shelf: a reference, never the file itself. A value:
// the spice hands out copies, and its actions find their item by id.
class Staged {
  Q_GADGET
  QML_VALUE_TYPE(staged)
  Q_PROPERTY(QString id READ idText CONSTANT)
  Q_PROPERTY(QUrl url MEMBER url CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString path READ path CONSTANT)
  Q_PROPERTY(QIcon icon MEMBER icon CONSTANT)
  // False when the icon theme had no picture for it: the views draw their own.
  Q_PROPERTY(bool hasIcon READ hasIcon CONSTANT)
  // What dragging it out offers (ShelfDrop::offer).
  Q_PROPERTY(QVariantMap offer READ offer CONSTANT)

 public:
  Staged() = default;
  // A new item with a fresh id: its name from the URL, its icon from the name alone.
  Staged(QUrl url, QDateTime addedAt);

  QUuid id;
  QUrl url;  // as it arrived; no handle is kept, so a renamed file keeps its old URL
  QString name;
  QIcon icon;
  QDateTime addedAt;

  // All five fields, the icons as objects.
  bool operator==(const Staged& other) const;

  QString idText() const { return id.toString(QUuid::WithoutBraces); }
  QString path() const { return url.toLocalFile(); }
  bool hasIcon() const { return !icon.isNull(); }
  QVariantMap offer() const;

  // The icon theme's picture for a file of this name, or for a folder. Looked
  // up by name alone, so a file is never opened for it (a FIFO or a file on a
  // stalled mount could block); null when the theme has none.
  static QIcon iconFor(const QString& name);
  static QIcon folderIcon();
};

Q_DECLARE_METATYPE(Staged)

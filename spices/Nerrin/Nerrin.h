#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the focus views need worked out in C++ (the `Nerrin` singleton of
// Orvik.Nerrin).
class Nerrin : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  // The image of a program's icon, or of the "app.dashed" symbol in `colour`
  // where the desktop has none. Identifiers come from other programs and the
  // stored list: only a valid one reaches the URL, percent-encoded.
  Q_INVOKABLE static QString iconSource(const QString& bundleID, const QColor& colour);
};

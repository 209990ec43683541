#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The battery views' own colour and their figures, written as the rest of the
// program writes them (the `Hesk` singleton of Orvik.Hesk).
class Hesk : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Rust red: a low charge and a condition worth a look.
  Q_PROPERTY(QColor rust READ rust CONSTANT)

 public:
  using QObject::QObject;

  static QColor rust() { return QColor::fromRgb(0xD2, 0x54, 0x2A); }

  // A fraction as a whole percentage, truncated, without the "%". A charge
  // that the battery reports above full shows as full.
  Q_INVOKABLE static QString percent(double fraction);
  // printf's fixed-point form with a point, whatever the locale: 18.45.
  Q_INVOKABLE static QString fixed(double value, int decimals);
};

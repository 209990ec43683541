#pragma once

#include "spices/Ostrel/Seat.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The seats for the views (the `Seats` singleton of Orvik.Ostrel): every one
// in order, and one by its raw value.
class Seats : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QVariantList allCases READ allCases CONSTANT)

 public:
  using QObject::QObject;

  static QVariantList allCases() {
    QVariantList out;
    for (const Seat& seat : Seat::allCases()) out << QVariant::fromValue(seat);
    return out;
  }
  // Undefined for a string that names no seat.
  Q_INVOKABLE static QVariant fromRawValue(const QString& rawValue) {
    const auto seat = Seat::fromRawValue(rawValue);
    return seat ? QVariant::fromValue(*seat) : QVariant();
  }
};

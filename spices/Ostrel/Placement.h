#pragma once

#include "spices/Ostrel/Seat.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One remembered placement: whose window went where, and when. Known to QML
// as `placement`.
class Placement {
  Q_GADGET
  QML_VALUE_TYPE(placement)
  Q_PROPERTY(QString app MEMBER app CONSTANT)
  Q_PROPERTY(Seat seat MEMBER seat CONSTANT)
  Q_PROPERTY(QDateTime at MEMBER at CONSTANT)

 public:
  // The program's name, as WindowInfo::app has it.
  QString app;
  Seat seat;
  QDateTime at;

  bool operator==(const Placement&) const = default;
};

Q_DECLARE_METATYPE(Placement)

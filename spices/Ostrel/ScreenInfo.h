#pragma once

#include "platform/Monitors.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One display as the views describe it: its size in logical pixels
// (truncated toward zero) and its scale. Known to QML as `screenInfo`.
class ScreenInfo {
  Q_GADGET
  QML_VALUE_TYPE(screenInfo)
  Q_PROPERTY(double index READ indexValue CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(double width READ widthValue CONSTANT)
  Q_PROPERTY(double height READ heightValue CONSTANT)
  Q_PROPERTY(double scale MEMBER scale CONSTANT)
  Q_PROPERTY(bool isMain MEMBER isMain CONSTANT)
  Q_PROPERTY(bool hasNotch MEMBER hasNotch CONSTANT)

 public:
  // Its place in the desktop's list, the main display first, from 0.
  qint64 index = 0;
  QString name;
  qint64 width = 0;
  qint64 height = 0;
  double scale = 1;
  bool isMain = false;
  // A cut-out at the top of the display.
  bool hasNotch = false;

  static ScreenInfo describe(qint64 index, const Monitor& display);

  bool operator==(const ScreenInfo&) const = default;

 private:
  double indexValue() const { return double(index); }
  double widthValue() const { return double(width); }
  double heightValue() const { return double(height); }
};

Q_DECLARE_METATYPE(ScreenInfo)

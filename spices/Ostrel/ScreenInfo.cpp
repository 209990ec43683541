#include "spices/Ostrel/ScreenInfo.h"

#include "spices/Ostrel/Truncated.h"

ScreenInfo ScreenInfo::describe(qint64 index, const Monitor& display) {
  ScreenInfo info;
  info.index = index;
  info.name = display.name;
  const QSizeF size = display.logicalSize();
  info.width = truncated(size.width());
  info.height = truncated(size.height());
  info.scale = display.scale;
  info.isMain = display.isMain;
  info.hasNotch = display.safeAreaInsets.top() > 0;
  return info;
}

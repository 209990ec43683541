#include "spices/Ostrel/WindowInfo.h"

#include "spices/Ostrel/Truncated.h"

#include <QCoreApplication>

WindowInfo WindowInfo::describe(const RunningApp& app, const std::optional<QString>& title,
                                const std::optional<QRect>& frame, qreal scale) {
  WindowInfo info;
  info.app = nameOf(app);
  info.bundleID = app.identifier;
  if (title && !title->isEmpty()) info.title = title;
  if (frame) {
    info.width = truncated(frame->width() / scale);
    info.height = truncated(frame->height() / scale);
    info.x = truncated(frame->x() / scale);
    info.y = truncated(frame->y() / scale);
  }
  return info;
}

QString WindowInfo::nameOf(const RunningApp& app) {
  return app.name.isEmpty() ? QCoreApplication::translate("WindowInfo", "Unknown") : app.name;
}

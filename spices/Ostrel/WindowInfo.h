#pragma once

#include "platform/Workspace.h"

#include <QMetaType>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The focused window of the program in front, as last read. Sizes and
// positions are in logical pixels of the display that holds the window (device
// pixels over its scale, truncated toward zero), in global coordinates; 0 where
// they could not be read. Known to QML as `windowInfo`.
class WindowInfo {
  Q_GADGET
  QML_VALUE_TYPE(windowInfo)
  Q_PROPERTY(QString app MEMBER app CONSTANT)
  Q_PROPERTY(QString bundleID MEMBER bundleID CONSTANT)
  // Undefined when the window has no title.
  Q_PROPERTY(QVariant title READ titleValue CONSTANT)
  // QML has no 64-bit integers; its numbers hold these exactly.
  Q_PROPERTY(double width READ widthValue CONSTANT)
  Q_PROPERTY(double height READ heightValue CONSTANT)
  Q_PROPERTY(double x READ xValue CONSTANT)
  Q_PROPERTY(double y READ yValue CONSTANT)

 public:
  // The program's name; "Unknown" when it has none.
  QString app;
  // Its desktop-entry id (else its window class), the key of its icon; may be empty.
  QString bundleID;
  // Absent when the window has none, or an empty one.
  std::optional<QString> title;
  qint64 width = 0;
  qint64 height = 0;
  qint64 x = 0;
  qint64 y = 0;

  // The description of `app`'s window with `title` and `frame` (device pixels),
  // on a display of `scale` device pixels per logical pixel.
  static WindowInfo describe(const RunningApp& app, const std::optional<QString>& title,
                             const std::optional<QRect>& frame, qreal scale);
  // The name recorded for a program: its own, or "Unknown".
  static QString nameOf(const RunningApp& app);

  bool operator==(const WindowInfo&) const = default;

 private:
  QVariant titleValue() const { return title ? QVariant(*title) : QVariant(); }
  double widthValue() const { return double(width); }
  double heightValue() const { return double(height); }
  double xValue() const { return double(x); }
  double yValue() const { return double(y); }
};

Q_DECLARE_METATYPE(WindowInfo)

#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSizeF>
#include <QString>

// One display as the desktop arranges it. Rectangles are in device pixels in
// global coordinates: origin at the top-left corner of the main monitor, y
// growing downwards (the coordinates WindowControl uses for windows).
struct Monitor {
  // Maker and model where known, else the connector's name.
  QString name;
  QRect frame;
  // The frame less what panels and docks reserve on it.
  QRect visibleFrame;
  // Device pixels per logical pixel.
  qreal scale = 1;
  bool isMain = false;
  // Edges of the frame that a cut-out (a camera notch) makes unusable.
  QMargins safeAreaInsets;

  // The frame's size in logical pixels, the size a user is shown.
  QSizeF logicalSize() const { return QSizeF(frame.size()) / scale; }

  bool operator==(const Monitor&) const = default;
};

// The displays of the desktop.
class Monitors : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The main monitor first, then the others in the desktop's order; read afresh
  // at each call, cheap enough to poll every few seconds.
  virtual QList<Monitor> monitors() = 0;
};

#pragma once

#include <QImage>
#include <QMimeData>
#include <QObject>
#include <QString>

// The desktop's clipboard (the CLIPBOARD selection on X11, not PRIMARY).
class Pasteboard : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Moves on every change of the clipboard's content, ours included. Reading it
  // costs nothing, so a poller looks at the content only when the count moved.
  virtual qint64 changeCount() const = 0;

  // What the clipboard offers now; never null, valid until the next change.
  // Payloads are fetched from their owner when asked for (formats(), text(),
  // data()), so read each one once.
  virtual const QMimeData* contents() const = 0;

  // Replaces everything on the clipboard with plain text.
  virtual void writeString(const QString& text) = 0;
  // Replaces everything on the clipboard with a picture, offered as image/png
  // (and whatever other picture formats the desktop converts it to).
  virtual void writeImage(const QImage& image) = 0;
};

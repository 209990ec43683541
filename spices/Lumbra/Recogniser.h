#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUuid>

// Reads the text of shots in the background. Each request carries an id, and
// its lines come back by recognised() with that id, on this object's thread,
// never from inside recognise(); answers may come in any order. No text found,
// and a picture that cannot be read, both answer an empty list; so does every
// shot when the recogniser cannot read at all, which unavailable() says once.
class Recogniser : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Gets the recogniser ready in the background, so the first shot does not
  // wait for it to load. Once is enough; later calls do nothing.
  virtual void warmUp() = 0;
  virtual void recognise(const QUuid& id, const QImage& image) = 0;

 signals:
  void recognised(const QUuid& id, const QStringList& lines);
  // No text can be read (its module is missing or will not load); `reason`
  // is the system's own account of why.
  void unavailable(const QString& reason);
};

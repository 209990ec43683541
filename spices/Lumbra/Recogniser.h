#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUuid>

// Reads the text of shots in the background. Each request carries an id, and
// its lines come back by recognised() with that id, on this object's thread,
// never from inside recognise(); answers may come in any order. No text found,
// and a picture that cannot be read, both answer an empty list.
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
};

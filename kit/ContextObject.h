#pragma once

#include "kit/Context.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The base of the few objects that QML makes itself, and so cannot be handed
// a context (ClockTimer, the shell's trust watch, a countdown): each is given
// its engine's context once, as QML begins it, before its properties are set.
class ContextObject : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ANONYMOUS

 public:
  using QObject::QObject;

  void classBegin() final;
  void componentComplete() final {}

 protected:
  // The context of the engine that made this object (empty when it was not
  // made by a prepared engine): take what is needed of it.
  virtual void begin(const Context& context) = 0;
};

// A ContextObject that reads something through the context: when QML makes
// it, and again at each refresh(); changed() tells that the reading differs.
class ContextReading : public ContextObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using ContextObject::ContextObject;

  Q_INVOKABLE void refresh() {
    if (read()) emit changed();
  }

 signals:
  void changed();

 protected:
  // Reads again; true when the reading is not what it was.
  virtual bool read() = 0;
};

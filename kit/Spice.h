#pragma once

#include "kit/Wave.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One utility of the program. The Stall switches it on (steep) and off (rest);
// the dashboard shows its dashboard() view and the popover its menuSection().
// Members id to wave are constants; isEnabled is written by the Stall only.
class Spice : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Spices are made by the shell")
  Q_PROPERTY(QString id READ id CONSTANT)
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(QString role READ role CONSTANT)
  Q_PROPERTY(QString summary READ summary CONSTANT)
  Q_PROPERTY(QString reason READ reason CONSTANT)
  Q_PROPERTY(bool steepsByDefault READ steepsByDefault CONSTANT)
  Q_PROPERTY(int wave READ waveValue CONSTANT)
  Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
  Q_PROPERTY(QColor accent READ accent CONSTANT)
  Q_PROPERTY(QUrl dashboard READ dashboard CONSTANT)
  Q_PROPERTY(QUrl menuSection READ menuSection CONSTANT)

 public:
  using QObject::QObject;

  virtual QString id() const = 0;
  virtual QString name() const = 0;
  virtual QString role() const = 0;
  virtual QString summary() const = 0;
  virtual QString reason() const = 0;
  virtual bool steepsByDefault() const = 0;
  virtual Wave wave() const = 0;

  bool isEnabled() const { return enabled_; }
  // Only stores the value; switching is the Stall's.
  void setIsEnabled(bool on);

  virtual void steep() = 0;
  virtual void rest() = 0;

  // The spice's views as QML components, created with the spice as their
  // required `spice` property.
  virtual QUrl dashboard() const = 0;
  virtual QUrl menuSection() const = 0;

  QColor accent() const;
  int waveValue() const { return static_cast<int>(wave()); }

 signals:
  void isEnabledChanged();

 private:
  bool enabled_ = false;
};

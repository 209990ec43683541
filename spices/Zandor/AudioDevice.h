#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One side (output or input) of one audio device, as the list was made. Both
// entries of a two-way device carry the same id; within one direction ids
// are unique, so views key their rows by them.
class AudioDevice {
  Q_GADGET
  QML_VALUE_TYPE(audioDevice)
  Q_PROPERTY(quint32 id MEMBER id CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(bool isInput MEMBER isInput CONSTANT)
  Q_PROPERTY(QString transport MEMBER transport CONSTANT)
  Q_PROPERTY(bool isDefault MEMBER isDefault CONSTANT)

 public:
  quint32 id = 0;
  QString name;  // never empty
  bool isInput = false;
  QString transport;  // a word of Audio::transportWord
  bool isDefault = false;  // the default of this entry's direction

  bool operator==(const AudioDevice&) const = default;
};

Q_DECLARE_METATYPE(AudioDevice)

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The volume as a whole percentage, as the sound server's own tools (pactl,
// the volume control) show it: rounded, half up, from the raw volume the
// device takes for it; so a volume set to 50% shows 50%, and the raw 21627
// that "33%" sets shows 33. None for a volume that is not a finite number or
// whose percentage an int cannot hold.
std::optional<int> volumePercent(float volume);

// The volume card's figure for QML, whose numbers are doubles: a float volume
// handed over as a double comes back to the same float here.
class VolumeFigures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  // "57%", or "—" for a volume that is not a finite number.
  Q_INVOKABLE QString percent(float volume) const;
};

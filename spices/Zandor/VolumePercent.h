#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The volume as a whole percentage: times 100 in 32-bit float, truncated
// toward zero, as the volume card shows it. Float matters: 0.57f gives 57,
// where doubles give 56. None for a volume that is not a finite number or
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

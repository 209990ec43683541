#pragma once

#include <QVariantMap>

#include <optional>

// The internal battery as one power-source description, the form both Linux
// sources hand to the reader.
struct PowerSourceDescription {
  std::optional<qint64> percent;  // whole percent
  bool isCharging = false;
  bool onMains = false;
  std::optional<double> minutesToFull;
  std::optional<double> minutesToEmpty;

  // An estimate below a minute, beyond a day to full or ten days to empty, or
  // negative is left out: the views then say the system is still calculating.
  QVariantMap toMap() const;
};

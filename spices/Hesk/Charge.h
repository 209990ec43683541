#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One snapshot of the battery: a fraction for the charge, mAh for capacities,
// volts, amperes (negative while discharging) and degrees Celsius. The two
// optionals reach QML as undefined when they hold nothing.
class Charge {
  Q_GADGET
  QML_VALUE_TYPE(charge)
  Q_PROPERTY(double percent MEMBER percent CONSTANT)
  Q_PROPERTY(bool isCharging MEMBER isCharging CONSTANT)
  Q_PROPERTY(bool isPluggedIn MEMBER isPluggedIn CONSTANT)
  Q_PROPERTY(QVariant minutesRemaining READ minutesRemainingValue CONSTANT)
  // QML has no 64-bit integers; its numbers hold any count exactly.
  Q_PROPERTY(double cycleCount READ cycleCountValue CONSTANT)
  Q_PROPERTY(double designCapacity READ designCapacityValue CONSTANT)
  Q_PROPERTY(double maxCapacity READ maxCapacityValue CONSTANT)
  Q_PROPERTY(QString condition MEMBER condition CONSTANT)
  Q_PROPERTY(double voltage MEMBER voltage CONSTANT)
  Q_PROPERTY(double amperage MEMBER amperage CONSTANT)
  Q_PROPERTY(double temperature MEMBER temperature CONSTANT)
  Q_PROPERTY(QVariant adapterWatts READ adapterWattsValue CONSTANT)
  Q_PROPERTY(double watts READ watts CONSTANT)
  Q_PROPERTY(double health READ health CONSTANT)
  Q_PROPERTY(bool isHealthy READ isHealthy CONSTANT)

 public:
  double percent = 0;
  bool isCharging = false;
  bool isPluggedIn = false;
  std::optional<qint64> minutesRemaining;  // none while the estimate is still being made
  qint64 cycleCount = 0;
  qint64 designCapacity = 0;
  qint64 maxCapacity = 0;
  QString condition = QStringLiteral("Normal");
  double voltage = 0;
  double amperage = 0;
  double temperature = 0;  // 0 when none was read
  std::optional<qint64> adapterWatts;

  // Signed like the amperage.
  double watts() const { return voltage * amperage; }
  // Full-charge over design capacity, at most 1; 0 without a design capacity.
  double health() const;
  bool isHealthy() const;

  bool operator==(const Charge&) const = default;

 private:
  double cycleCountValue() const { return double(cycleCount); }
  double designCapacityValue() const { return double(designCapacity); }
  double maxCapacityValue() const { return double(maxCapacity); }
  QVariant minutesRemainingValue() const;
  QVariant adapterWattsValue() const;
};

Q_DECLARE_METATYPE(Charge)

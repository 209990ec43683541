#pragma once

#include "spices/Hesk/Charge.h"

#include <QByteArray>
#include <QTest>

// Every field, so a failed comparison shows where two readings part.
inline char* toString(const Charge& c) {
  const auto optional = [](const std::optional<qint64>& v) { return v ? QByteArray::number(*v) : QByteArray("none"); };
  return qstrdup(QByteArray("Charge(percent " + QByteArray::number(c.percent) + ", charging " +
                            QByteArray(c.isCharging ? "yes" : "no") + ", plugged in " +
                            QByteArray(c.isPluggedIn ? "yes" : "no") + ", minutes " + optional(c.minutesRemaining) +
                            ", cycles " + QByteArray::number(c.cycleCount) + ", design " +
                            QByteArray::number(c.designCapacity) + ", max " + QByteArray::number(c.maxCapacity) +
                            ", condition \"" + c.condition.toUtf8() + "\", " + QByteArray::number(c.voltage) + " V, " +
                            QByteArray::number(c.amperage) + " A, " + QByteArray::number(c.temperature) +
                            " °C, adapter " + optional(c.adapterWatts) + ")")
                     .constData());
}

inline char* toString(const std::optional<Charge>& c) { return c ? toString(*c) : qstrdup("no reading"); }

// `base` with `change` applied.
template <typename F>
Charge changed(Charge base, F change) {
  change(base);
  return base;
}

// The empty reading with `change` applied.
template <typename F>
Charge chargeWith(F change) {
  return changed(Charge(), change);
}

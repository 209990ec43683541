#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace WaveType {
Q_NAMESPACE
QML_NAMED_ELEMENT(Wave)
// The three groups of the dashboard's spice list, ordered by raw value.
enum class Wave { One = 1, Two = 2, Three = 3 };
Q_ENUM_NS(Wave)
}  // namespace WaveType

using Wave = WaveType::Wave;

inline constexpr std::array<Wave, 3> allWaves{Wave::One, Wave::Two, Wave::Three};

std::optional<Wave> waveFromRaw(int raw);
QString waveTitle(Wave wave);

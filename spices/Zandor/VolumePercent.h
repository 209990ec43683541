#pragma once

#include <optional>

// The volume as a whole percentage: times 100 in 32-bit float, truncated
// toward zero, as the volume card shows it. Float matters: 0.57f gives 57,
// where doubles give 56. None for a volume that is not a finite number or
// whose percentage an int cannot hold.
std::optional<int> volumePercent(float volume);

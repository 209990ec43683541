#pragma once

#include "kit/Context.h"
#include "kit/Stall.h"

#include <functional>
#include <memory>

// The line-up: every spice, in the order of the dashboard, the popover and the
// stop sequence.
namespace Blend {
// A new stall with every spice created and added in line-up order. Those
// that are on steep in that order: at once, or (for the program's start) in
// turns of the event loop of their own.
std::unique_ptr<Stall> build(const Context& context, Stall::Steep steep = Stall::Steep::now);
// The shell's own reading of the processor's busy share, for its load timer:
// a reader of its own, so it measures since its own previous reading.
std::function<double()> processorShare();
}  // namespace Blend

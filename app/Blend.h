#pragma once

#include "kit/Context.h"

#include <functional>
#include <memory>

class Stall;

// The line-up: every spice, in the order of the dashboard, the popover and the
// stop sequence.
namespace Blend {
// A new stall with each spice created and added before the next one exists,
// so a spice that is on steeps before its successors are made.
std::unique_ptr<Stall> build(const Context& context);
// The shell's own reading of the processor's busy share, for its load timer:
// a reader of its own, so it measures since its own previous reading.
std::function<double()> processorShare();
}  // namespace Blend

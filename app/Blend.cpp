#include "app/Blend.h"

#include "kit/Stall.h"

std::unique_ptr<Stall> Blend::build(const Services& services) {
  auto stall = std::make_unique<Stall>(services);
  // Vantor, Brumel, Ostrel, Pellow, Hesk, Drummet, Lumbra, Nerrin, Zandor,
  // Crimble: each joins here as its module is built.
  return stall;
}

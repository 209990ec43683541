#include "app/Blend.h"

#include "kit/Stall.h"
#include "spices/Brumel/BrumelSpice.h"
#include "spices/Pellow/PellowSpice.h"
#include "spices/Vantor/VantorSpice.h"

std::unique_ptr<Stall> Blend::build(const Services& services) {
  auto stall = std::make_unique<Stall>(services);
  // Vantor, Brumel, Ostrel, Pellow, Hesk, Drummet, Lumbra, Nerrin, Zandor,
  // Crimble: each joins at its place as its module is built.
  stall->add(new VantorSpice(services));
  stall->add(new BrumelSpice(services));
  stall->add(new PellowSpice(services));
  return stall;
}

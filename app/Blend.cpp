#include "app/Blend.h"

#include "kit/Stall.h"
#include "spices/Brumel/BrumelSpice.h"
#include "spices/Hesk/HeskSpice.h"
#include "spices/Lumbra/LumbraSpice.h"
#include "spices/Pellow/PellowSpice.h"
#include "spices/Vantor/VantorSpice.h"

std::unique_ptr<Stall> Blend::build(const Context& context) {
  auto stall = std::make_unique<Stall>(context);
  // Vantor, Brumel, Ostrel, Pellow, Hesk, Drummet, Lumbra, Nerrin, Zandor,
  // Crimble: each joins at its place as its module is built.
  stall->add(new VantorSpice(context));
  stall->add(new BrumelSpice(context));
  stall->add(new PellowSpice(context));
  stall->add(new HeskSpice(context));
  stall->add(new LumbraSpice(context));
  return stall;
}

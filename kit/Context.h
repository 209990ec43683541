#pragma once

#include "platform/Desktop.h"

#include <stop_token>

class Clock;
class Defaults;
class Environment;

// Everything a model reaches the outside world through: the kit's services
// and the desktop layer. main makes one and hands it down explicitly, through
// the stall's line-up into every spice and into the shell; tests make their
// own from fakes. Nothing looks it up, except objects that QML creates itself
// (QmlSetup.h).
struct Context {
  Clock* clock = nullptr;
  Defaults* defaults = nullptr;
  Environment* environment = nullptr;
  Desktop desktop;
  // Fires as the program begins to quit: work on other threads stops through
  // it (Workers takes it), so nothing else hooks the application's exit.
  std::stop_token quit = {};
};

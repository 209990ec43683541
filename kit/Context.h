#pragma once

#include "platform/Desktop.h"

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
};

#pragma once

class Clock;
class Defaults;
class Environment;

// The process-wide services every model reaches the outside world through.
// Production installs the real ones at start-up; tests install fakes. Models
// take a Services argument that defaults to the installed set, so the Parts'
// argument-less constructors still hold.
struct Services {
  Clock* clock = nullptr;
  Defaults* defaults = nullptr;
  Environment* environment = nullptr;

  static const Services& current();
  static void install(const Services& services);
};

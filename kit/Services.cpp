#include "kit/Services.h"

namespace {
Services& installed() {
  static Services services;
  return services;
}
}  // namespace

const Services& Services::current() { return installed(); }

void Services::install(const Services& services) { installed() = services; }

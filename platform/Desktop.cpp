#include "platform/Desktop.h"

namespace {
Desktop& installed() {
  static Desktop desktop;
  return desktop;
}
}  // namespace

const Desktop& Desktop::current() { return installed(); }

void Desktop::install(const Desktop& desktop) { installed() = desktop; }

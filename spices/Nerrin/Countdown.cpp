#include "spices/Nerrin/Countdown.h"

#include "kit/Clock.h"

Countdown::Countdown(QObject* parent) : ContextReading(parent) {}

void Countdown::begin(const Context& context) {
  clock_ = context.clock;
  read();
}

void Countdown::setSession(const Session& session) {
  session_ = session;
  refresh();
}

bool Countdown::read() {
  if (clock_) now_ = clock_->wallNow();
  return true;  // the time left moves on with every reading
}

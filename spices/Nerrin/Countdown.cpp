#include "spices/Nerrin/Countdown.h"

#include "kit/Clock.h"
#include "kit/QmlSetup.h"

Countdown::Countdown(QObject* parent) : QObject(parent) {}

void Countdown::classBegin() {
  clock_ = engineContext(this).clock;
  refresh();
}

void Countdown::setSession(const Session& session) {
  session_ = session;
  refresh();
}

void Countdown::refresh() {
  if (clock_) now_ = clock_->wallNow();
  emit changed();
}

#include "app/WindowTrustWatch.h"

WindowTrustWatch::WindowTrustWatch(QObject* parent) : ContextReading(parent) {}

void WindowTrustWatch::begin(const Context& context) {
  trust_ = context.desktop.windowTrust;
  read();
}

bool WindowTrustWatch::read() {
  const WindowTrust::Denial now = trust_ ? trust_->denial() : WindowTrust::Denial::NoDisplay;
  if (now == denial_) return false;
  denial_ = now;
  return true;
}

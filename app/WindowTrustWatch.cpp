#include "app/WindowTrustWatch.h"

#include "kit/QmlSetup.h"

WindowTrustWatch::WindowTrustWatch(QObject* parent) : QObject(parent) {}

void WindowTrustWatch::classBegin() {
  trust_ = engineContext(this).desktop.windowTrust;
  denial_ = ask();
}

WindowTrust::Denial WindowTrustWatch::ask() const {
  return trust_ ? trust_->denial() : WindowTrust::Denial::NoDisplay;
}

void WindowTrustWatch::refresh() {
  const WindowTrust::Denial now = ask();
  if (now == denial_) return;
  denial_ = now;
  emit changed();
}

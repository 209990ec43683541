#include "app/WindowTrustWatch.h"

#include "platform/Desktop.h"

WindowTrustWatch::WindowTrustWatch(QObject* parent) : QObject(parent), denial_(ask()) {}

WindowTrust::Denial WindowTrustWatch::ask() const {
  WindowTrust* trust = Desktop::current().windowTrust;
  return trust ? trust->denial() : WindowTrust::Denial::NoDisplay;
}

void WindowTrustWatch::refresh() {
  const WindowTrust::Denial now = ask();
  if (now == denial_) return;
  denial_ = now;
  emit changed();
}

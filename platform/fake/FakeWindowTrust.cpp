#include "platform/fake/FakeWindowTrust.h"

FakeWindowTrust::FakeWindowTrust(Denial denial, QObject* parent) : WindowTrust(parent), denial_(denial) {}

WindowTrust::Denial FakeWindowTrust::denial() {
  ++queries_;
  return denial_;
}

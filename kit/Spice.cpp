#include "kit/Spice.h"

#include "kit/Orvik.h"
#include "kit/Observable.h"

Spice::Spice(SpiceIdentity identity, QObject* parent) : QObject(parent), identity_(std::move(identity)) {}

void Spice::setIsEnabled(bool on) {
  if (assign(enabled_, on)) emit isEnabledChanged();
}

QColor Spice::accent() const { return Orvik::accentFor(id()); }

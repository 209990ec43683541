#include "kit/Stall.h"

#include "kit/Defaults.h"

Stall::Stall(const Services& services, QObject* parent) : QObject(parent), defaults_(services.defaults) {
  Q_ASSERT(defaults_);
}

Stall::~Stall() = default;

void Stall::setSelection(const QString& id) {
  if (!id.isNull()) defaults_->setString(selectionKey, id);
  if (selection_ == id && selection_.isNull() == id.isNull()) return;
  selection_ = id;
  emit selectionChanged();
}

void Stall::add(Spice* spice) {
  Q_ASSERT(spice);
  spice->setParent(this);
  spices_.append(spice);
  connect(spice, &Spice::isEnabledChanged, this, &Stall::steepingCountChanged);
  emit spicesChanged();

  if (const auto stored = defaults_->string(selectionKey)) {
    if (spice->id() == *stored) setSelection(spice->id());
  } else if (selection_.isNull()) {
    setSelection(spice->id());
  }

  const bool on = defaults_->boolean(switchKey(spice->id())).value_or(spice->steepsByDefault());
  setEnabled(on, spice);
}

void Stall::setEnabled(bool on, Spice* spice) {
  if (!spice) return;
  const bool was = spice->isEnabled();
  spice->setIsEnabled(on);
  if (on == was) return;
  if (on) {
    spice->steep();
  } else {
    spice->rest();
  }
  defaults_->setBool(switchKey(spice->id()), on);
}

void Stall::toggle(Spice* spice) {
  if (spice) setEnabled(!spice->isEnabled(), spice);
}

Spice* Stall::spice(const QString& id) const {
  for (Spice* s : spices_) {
    if (s->id() == id) return s;
  }
  return nullptr;
}

void Stall::restAll() {
  for (Spice* s : spices_) {
    if (!s->isEnabled()) continue;
    s->rest();
    s->setIsEnabled(false);
  }
}

int Stall::steepingCount() const {
  int n = 0;
  for (const Spice* s : spices_) n += s->isEnabled() ? 1 : 0;
  return n;
}

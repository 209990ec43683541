#include "kit/Stall.h"

#include "kit/Defaults.h"

#include <QQmlEngine>

Stall::Stall(const Context& context, QObject* parent) : QObject(parent), defaults_(context.defaults) {
  Q_ASSERT(defaults_);
  // The models are members: QML, which is handed them, must never delete one.
  QQmlEngine::setObjectOwnership(&all_, QQmlEngine::CppOwnership);
  QQmlEngine::setObjectOwnership(&noWave_, QQmlEngine::CppOwnership);
  for (SpiceModel& w : waves_) QQmlEngine::setObjectOwnership(&w, QQmlEngine::CppOwnership);
}

Stall::~Stall() = default;

void Stall::setSelection(const QString& id) {
  if (!id.isNull()) defaults_->setString(selectionKey, id);
  if (selection_ == id && selection_.isNull() == id.isNull()) return;
  selection_ = id;
  emit selectionChanged();
  findSelected();
}

void Stall::findSelected() {
  Spice* now = selection_.isNull() ? nullptr : spice(selection_);
  if (now == selected_) return;
  selected_ = now;
  emit selectedSpiceChanged();
}

SpiceModel* Stall::wave(int raw) {
  const auto w = waveFromRaw(raw);
  return w ? &waves_[static_cast<int>(*w) - 1] : &noWave_;
}

void Stall::add(Spice* spice) {
  Q_ASSERT(spice);
  spice->setParent(this);
  all_.append(spice);
  if (SpiceModel* w = wave(spice->waveValue()); w != &noWave_) w->append(spice);
  connect(spice, &Spice::isEnabledChanged, this, &Stall::steepingCountChanged);
  findSelected();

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
  for (Spice* s : spices()) {
    if (s->id() == id) return s;
  }
  return nullptr;
}

void Stall::restAll() {
  for (Spice* s : spices()) {
    if (!s->isEnabled()) continue;
    s->rest();
    s->setIsEnabled(false);
  }
}

int Stall::steepingCount() const {
  int n = 0;
  for (const Spice* s : spices()) n += s->isEnabled() ? 1 : 0;
  return n;
}

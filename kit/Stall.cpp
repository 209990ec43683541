#include "kit/Stall.h"

#include "kit/Defaults.h"

#include <QQmlEngine>

Stall::Stall(const Context& context, QObject* parent)
    : QObject(parent), defaults_(context.defaults), clock_(context.clock) {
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

void Stall::add(Spice* spice, Steep steep) {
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
  if (on && steep == Steep::inTurns && clock_) {
    waiting_.push_back(spice);
    if (!nextTurn_) nextTurn_ = clock_->after(Duration(0), [this] { steepNextWaiting(); });
    return;
  }
  setEnabled(on, spice);
}

void Stall::steepNextWaiting() {
  nextTurn_.reset();
  if (waiting_.empty()) return;
  Spice* spice = waiting_.front();
  waiting_.pop_front();
  // The next one is asked for only now, so that it falls in a turn of its own.
  if (!waiting_.empty()) nextTurn_ = clock_->after(Duration(0), [this] { steepNextWaiting(); });
  setEnabled(true, spice);
}

void Stall::setEnabled(bool on, Spice* spice) {
  if (!spice) return;
  // A switch set while the spice waits for its turn replaces the stored one.
  const bool waited = std::erase(waiting_, spice) > 0;
  const bool was = spice->isEnabled();
  spice->setIsEnabled(on);
  if (on == was) {
    if (waited) defaults_->setBool(switchKey(spice->id()), on);
    return;
  }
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
  waiting_.clear();
  nextTurn_.reset();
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

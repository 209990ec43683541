#include "spices/Crimble/StagedList.h"

StagedList::StagedList(QObject* parent) : KeyedListBase("item", parent) {}

void StagedList::setSpice(CrimbleSpice* spice) {
  if (spice_ == spice) return;
  if (spice_) disconnect(spice_, nullptr, this, nullptr);
  spice_ = spice;
  if (spice_) connect(spice_, &CrimbleSpice::stagedChanged, this, &StagedList::refresh);
  refresh();
  emit spiceChanged();
}

void StagedList::refresh() { rows_.assign(spice_ ? spice_->staged() : QList<Staged>()); }

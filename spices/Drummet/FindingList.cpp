#include "spices/Drummet/FindingList.h"

FindingList::FindingList(QObject* parent) : KeyedListBase("finding", parent) {}

void FindingList::setSpice(DrummetSpice* spice) {
  if (spice_ == spice) return;
  if (spice_) disconnect(spice_, nullptr, this, nullptr);
  spice_ = spice;
  if (spice_) {
    connect(spice_, &DrummetSpice::findingsChanged, this, &FindingList::refresh);
    connect(spice_, &DrummetSpice::showingChanged, this, &FindingList::refresh);
  }
  refresh();
  emit spiceChanged();
}

void FindingList::refresh() {
  const int before = count();
  if (rows_.assign(spice_ ? spice_->visible() : QList<Finding>()) && count() != before) emit countChanged();
}

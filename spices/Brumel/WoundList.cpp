#include "spices/Brumel/WoundList.h"

#include "kit/Observable.h"


WoundList::WoundList(QObject* parent) : KeyedListBase("wound", parent) {}

void WoundList::setSpice(BrumelSpice* spice) {
  if (spice_ == spice) return;
  if (spice_) disconnect(spice_, nullptr, this, nullptr);
  spice_ = spice;
  if (spice_) {
    connect(spice_, &BrumelSpice::itemsChanged, this, &WoundList::refresh);
    connect(spice_, &BrumelSpice::searchChanged, this, &WoundList::refresh);
  }
  refresh();
  emit spiceChanged();
}

void WoundList::setLimit(int limit) {
  if (!assign(limit_, std::max(0, limit))) return;
  refresh();
  emit limitChanged();
}

void WoundList::refresh() {
  QList<Wound> next = spice_ ? spice_->visible() : QList<Wound>();
  if (limit_ > 0 && next.size() > limit_) next.resize(limit_);
  const int before = count();
  if (rows_.assign(next) && count() != before) emit countChanged();
}

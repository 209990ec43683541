#include "spices/Lumbra/CaptureList.h"

void CaptureList::setSpice(LumbraSpice* spice) {
  if (spice_ == spice) return;
  if (spice_) disconnect(spice_, nullptr, this, nullptr);
  spice_ = spice;
  if (spice_) connect(spice_, &LumbraSpice::capturesChanged, this, &CaptureList::refresh);
  refresh();
  emit spiceChanged();
}

void CaptureList::refresh() {
  const int before = count();
  rows_.assign(spice_ ? spice_->captures() : QList<Capture>());
  if (count() != before) emit countChanged();
}

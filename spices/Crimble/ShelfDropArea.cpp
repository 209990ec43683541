#include "spices/Crimble/ShelfDropArea.h"

#include "kit/Observable.h"
#include "spices/Crimble/ShelfDrop.h"

#include <QMimeData>

ShelfDropArea::ShelfDropArea(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemAcceptsDrops); }

void ShelfDropArea::setSpice(CrimbleSpice* spice) {
  if (spice_ == spice) return;
  spice_ = spice;
  emit spiceChanged();
}

void ShelfDropArea::setTargeted(bool targeted) {
  if (assign(targeted_, targeted)) emit targetedChanged();
}

bool ShelfDropArea::takeAsCopy(QDropEvent* event) {
  const auto action = ShelfDrop::action(event->possibleActions());
  if (!event->mimeData() || !ShelfDrop::carriesFiles(*event->mimeData()) || !action) {
    event->ignore();
    return false;
  }
  event->setDropAction(*action);
  event->accept();
  return true;
}

void ShelfDropArea::dragEnterEvent(QDragEnterEvent* event) { setTargeted(takeAsCopy(event)); }

void ShelfDropArea::dragMoveEvent(QDragMoveEvent* event) { setTargeted(takeAsCopy(event)); }

void ShelfDropArea::dragLeaveEvent(QDragLeaveEvent*) { setTargeted(false); }

// A drop with no local file in it is still taken: the source sees it succeed
// and, as it was a copy, keeps its files.
void ShelfDropArea::dropEvent(QDropEvent* event) {
  setTargeted(false);
  if (!takeAsCopy(event)) return;
  const QList<QUrl> files = ShelfDrop::localFiles(*event->mimeData());
  if (spice_ && !files.isEmpty()) spice_->stage(files);
}

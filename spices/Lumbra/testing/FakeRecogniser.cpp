#include "spices/Lumbra/testing/FakeRecogniser.h"

void FakeRecogniser::recognise(const QUuid& id, const QImage& image) {
  pending_.append(id);
  images_.insert(id, image);
}

bool FakeRecogniser::answer(const QUuid& id, const QStringList& lines) {
  if (!pending_.removeOne(id)) return false;
  images_.remove(id);
  emit recognised(id, lines);
  return true;
}

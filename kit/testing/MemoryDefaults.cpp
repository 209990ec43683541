#include "kit/testing/MemoryDefaults.h"

void MemoryDefaults::setObject(const QString& key, const QVariant& value) {
  if (!isStorable(value)) return;
  const QVariant v = normalised(value);
  values_.insert(key, v);
  writes_.append({key, v});
}

void MemoryDefaults::remove(const QString& key) {
  if (values_.remove(key) == 0) return;
  writes_.append({key, QVariant()});
}

#include "platform/fake/FakeAppIcons.h"

QImage FakeAppIcons::icon(const QString& id, const QSize& size) {
  ++requests_;
  const auto it = icons_.constFind(id);
  if (!isValidId(id) || it == icons_.cend() || size.isEmpty()) return {};
  return it->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

#include "platform/linux/ThemeAppIcons.h"

#include "platform/linux/DesktopEntries.h"

#include <QFileInfo>

namespace {

QIcon load(const QString& source) {
  if (source.isEmpty()) return {};
  if (QFileInfo(source).isAbsolute()) return QFileInfo::exists(source) ? QIcon(source) : QIcon();
  // A relative path is no theme name, and would be read against the working folder.
  if (source.contains(u'/')) return {};
  return QIcon::fromTheme(source);
}

}  // namespace

ThemeAppIcons::ThemeAppIcons(DesktopEntries& entries, QObject* parent) : AppIcons(parent), entries_(entries) {}

QImage ThemeAppIcons::icon(const QString& id, const QSize& size) {
  if (!isValidId(id) || size.isEmpty()) return {};
  // Cheap once read: the entries are looked at again only when a folder changed.
  const auto entry = entries_.entry(id);
  const QString source = entry ? entry->icon : QString();
  auto it = known_.find(id);
  if (it == known_.end() || it->source != source) it = known_.insert(id, Known{source, load(source)});
  if (it->icon.isNull()) return {};
  QImage image = it->icon.pixmap(size, 1.0).toImage();
  if (image.isNull()) return {};
  // A theme may have only smaller sizes: fit the largest to the size asked.
  if (image.width() != size.width() && image.height() != size.height())
    image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image;
}

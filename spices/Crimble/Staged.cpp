#include "spices/Crimble/Staged.h"

#include "spices/Crimble/ShelfDrop.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {

// The URL's last path component; a URL that ends in a slash names its last folder.
QString lastComponent(const QUrl& url) {
  if (const QString name = url.fileName(); !name.isEmpty()) return name;
  const QString path = QDir::cleanPath(url.path());
  const QString name = QFileInfo(path).fileName();
  return name.isEmpty() ? path : name;
}

}  // namespace

Staged::Staged(QUrl url_, QDateTime addedAt_)
    : id(QUuid::createUuid()),
      url(std::move(url_)),
      name(lastComponent(url)),
      icon(iconFor(name)),
      addedAt(std::move(addedAt_)) {}

bool Staged::operator==(const Staged& other) const {
  return id == other.id && url == other.url && name == other.name && icon.cacheKey() == other.icon.cacheKey() &&
         addedAt == other.addedAt;
}

QVariantMap Staged::offer() const { return ShelfDrop::offer(url); }

QIcon Staged::iconFor(const QString& name) {
  const QMimeDatabase mimes;
  const QMimeType type = mimes.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
  QIcon icon = QIcon::fromTheme(type.iconName());
  if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
  return icon;
}

QIcon Staged::folderIcon() { return QIcon::fromTheme(QStringLiteral("folder")); }

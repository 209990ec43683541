#include "spices/Crimble/ShelfDrop.h"

#include <QSysInfo>

namespace {

bool isThisMachine(const QString& host) {
  return host.isEmpty() || host.compare(u"localhost", Qt::CaseInsensitive) == 0 ||
         host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool ShelfDrop::carriesFiles(const QMimeData& data) { return data.hasFormat(QLatin1String(uriList)); }

// RFC 2483: one URL a line, CRLF (a bare LF is taken too), "#" starts a comment.
QList<QUrl> ShelfDrop::localFiles(const QMimeData& data) {
  QList<QUrl> files;
  const QByteArray list = data.data(QLatin1String(uriList));
  for (const QByteArray& raw : list.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QUrl url = QUrl::fromEncoded(line);
    if (!url.isValid() || !url.isLocalFile() || !isThisMachine(url.host())) continue;
    if (!url.path().startsWith(u'/')) continue;
    files.append(url);
  }
  return files;
}

std::optional<Qt::DropAction> ShelfDrop::action(Qt::DropActions possible) {
  if (possible & Qt::CopyAction) return Qt::CopyAction;
  return std::nullopt;
}

QVariantMap ShelfDrop::offer(const QUrl& file) {
  const QString url = file.toString(QUrl::FullyEncoded);
  return {{QString::fromLatin1(uriList), url + QStringLiteral("\r\n")}, {QStringLiteral("text/plain"), url}};
}

#include "platform/linux/FreedesktopFiles.h"

#include "platform/linux/FreedesktopTrash.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The data home, made private as the XDG base-directory rules ask when it is
// missing; none when it is relative (the rules say to ignore such a setting).
QString prepareDataHome() {
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (!QDir::isAbsolutePath(dataHome)) return {};
  QString path;
  for (const QString& part : QDir::cleanPath(dataHome).split(u'/', Qt::SkipEmptyParts)) {
    path += u'/' + part;
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
      return {};
  }
  return path;
}

}  // namespace

FreedesktopFiles::FreedesktopFiles(BusConnection bus, QObject* parent) : Files(parent), bus_(std::move(bus)) {
  pool_.setMaxThreadCount(1);
}

FreedesktopFiles::~FreedesktopFiles() {
  pool_.waitForDone();
}

void FreedesktopFiles::moveToTrash(const QList<Item>& items, const QDateTime& deletedAt, QObject* receiver,
                                   Moved done) {
  pool_.start([this, items, deletedAt, receiver = QPointer<QObject>(receiver), done = std::move(done)]() mutable {
    handBack(std::move(receiver), std::move(done), moveAll(items, deletedAt));
  });
}

QList<Files::Trashed> FreedesktopFiles::moveAll(const QList<Item>& items, const QDateTime& deletedAt) {
  const QString dataHome = prepareDataHome();
  FreedesktopTrash trash(dataHome.isEmpty() ? QByteArray() : QFile::encodeName(dataHome));
  QList<Trashed> outcomes;
  for (const Item& item : items) outcomes << trash.put(item, deletedAt);
  return outcomes;
}

void FreedesktopFiles::reveal(const QUrl& item) {
  if (!item.isLocalFile()) return;
  QDBusConnection bus = bus_.get();
  if (!bus.isConnected()) return openFolder(item);
  auto call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  // Encoded as it came: a name that is not UTF-8 stays itself.
  call << QStringList{item.toString(QUrl::FullyEncoded)} << QString();
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, revealTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [item](QDBusPendingCallWatcher* answered) {
    if (answered->isError()) openFolder(item);
    answered->deleteLater();
  });
}

void FreedesktopFiles::openFolder(const QUrl& item) {
  QDesktopServices::openUrl(item.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash));
}

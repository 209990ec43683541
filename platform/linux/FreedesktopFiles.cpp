#include "platform/linux/FreedesktopFiles.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Qt 6.4 moves an item into "./files" under the current folder, and calls it
// a success, when the data home is missing: make it first, private as the XDG
// base-directory rules ask. A relative data home would send items there too.
bool prepareDataHome() {
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (!QDir::isAbsolutePath(dataHome)) return false;
  QString path;
  for (const QString& part : QDir::cleanPath(dataHome).split(u'/', Qt::SkipEmptyParts)) {
    path += u'/' + part;
    if (!QFileInfo(path).isDir() && !QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
      return false;
  }
  return true;
}

}  // namespace

FreedesktopFiles::FreedesktopFiles(BusConnection bus, QObject* parent) : Files(parent), bus_(std::move(bus)) {
  pool_.setMaxThreadCount(1);
}

FreedesktopFiles::~FreedesktopFiles() {
  pool_.waitForDone();
}

void FreedesktopFiles::moveToTrash(const QList<QUrl>& items, QObject* receiver, Moved done) {
  pool_.start([this, items, receiver = QPointer<QObject>(receiver), done = std::move(done)]() mutable {
    handBack(std::move(receiver), std::move(done), moveAll(items));
  });
}

QList<QUrl> FreedesktopFiles::moveAll(const QList<QUrl>& items) {
  QList<QUrl> moved;
  if (!prepareDataHome()) return moved;
  for (const QUrl& item : items) {
    QString inTrash;
    // QFile only ever renames into a Trash; it never copies and deletes.
    if (item.isLocalFile() && QFile::moveToTrash(item.toLocalFile(), &inTrash) && QDir::isAbsolutePath(inTrash))
      moved << item;
  }
  return moved;
}

void FreedesktopFiles::reveal(const QUrl& item) {
  if (!item.isLocalFile()) return;
  QDBusConnection bus = bus_.get();
  if (!bus.isConnected()) return openFolder(item);
  auto call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  call << QStringList{QUrl::fromLocalFile(item.toLocalFile()).toString(QUrl::FullyEncoded)} << QString();
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, revealTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [item](QDBusPendingCallWatcher* answered) {
    if (answered->isError()) openFolder(item);
    answered->deleteLater();
  });
}

void FreedesktopFiles::openFolder(const QUrl& item) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(item.toLocalFile()).absolutePath()));
}

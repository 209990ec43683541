#pragma once

#include "platform/Files.h"

#include "platform/linux/BusConnection.h"

#include <QThreadPool>

// The freedesktop.org Trash (FreedesktopTrash: the home Trash, or a Trash at
// the top of the item's own file system) and the file manager's
// org.freedesktop.FileManager1 interface on the session bus.
class FreedesktopFiles final : public Files {
  Q_OBJECT
 public:
  // The bus is dialled again after a loss, so the file manager is reached
  // again once the session bus is back.
  explicit FreedesktopFiles(BusConnection bus = BusConnection::session(), QObject* parent = nullptr);
  // Waits for the moves under way: their items are moved either way.
  ~FreedesktopFiles() override;

  void moveToTrash(const QList<Item>& items, const QDateTime& deletedAt, QObject* receiver, Moved done) override;
  void reveal(const QUrl& item) override;

  // Waits this long for a file manager (one may have to start first) before
  // opening the item's folder instead.
  static constexpr int revealTimeoutMs = 10000;

 private:
  static QList<Trashed> moveAll(const QList<Item>& items, const QDateTime& deletedAt);
  static void openFolder(const QUrl& item);

  BusConnection bus_;
  QThreadPool pool_;
};

#pragma once

#include "platform/Pasteboard.h"

#include <QClipboard>
#include <QPointer>

// The clipboard through QClipboard. Qt keeps no change count, so one is kept
// here, bumped by every dataChanged (another program's copy or our own write).
class QtPasteboard final : public Pasteboard {
  Q_OBJECT
 public:
  // Needs a QGuiApplication; the xcb platform reaches the real X clipboard,
  // the offscreen one a process-local stand-in.
  explicit QtPasteboard(QObject* parent = nullptr);

  qint64 changeCount() const override { return count_; }
  const QMimeData* contents() const override;
  void writeString(const QString& text) override;

 private:
  QPointer<QClipboard> clipboard_;
  QMimeData empty_;
  qint64 count_ = 0;
};

#pragma once

#include "platform/Pasteboard.h"

#include <QClipboard>
#include <QPointer>

#include <memory>

// The clipboard through QClipboard. Qt keeps no change count, so one is kept
// here, bumped by every dataChanged (another program's copy or our own write).
// Qt asks the clipboard's owner for each format and payload on its own, and
// waits up to 5 s for every answer: once one request has gone unanswered, the
// contents ask nothing more until the clipboard changes hands.
class QtPasteboard final : public Pasteboard {
  Q_OBJECT
 public:
  // Needs a QGuiApplication; the xcb platform reaches the real X clipboard,
  // the offscreen one a process-local stand-in.
  explicit QtPasteboard(QObject* parent = nullptr);
  ~QtPasteboard() override;

  qint64 changeCount() const override { return count_; }
  const QMimeData* contents() const override;
  void writeString(const QString& text) override;
  void writeImage(const QImage& image) override;

  // An empty answer that took this long was Qt giving up on the owner.
  static constexpr qint64 unansweredMs = 1000;

 private:
  class Answered;
  QPointer<QClipboard> clipboard_;
  std::unique_ptr<Answered> contents_;
  qint64 count_ = 0;
};

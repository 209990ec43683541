#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/X11SelectionReader.h"

#include <QClipboard>
#include <QPointer>

#include <memory>

// The clipboard through QClipboard. Qt keeps no change count, so one is kept
// here, bumped by every dataChanged (another program's copy or our own write).
// Another program's copy on X11 is read ahead by an X11SelectionReader, on a
// connection of its own and without holding the event loop; until it is in
// hand, contents() is null. Our own copy, and the clipboard of any other Qt
// platform, are taken from Qt at once.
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

 private:
  class Snapshot;
  void take(const X11SelectionReader::Selection& selection, qint64 count) const;

  QPointer<QClipboard> clipboard_;
  // Null off the xcb platform.
  std::unique_ptr<X11SelectionReader> reader_;
  // What the clipboard held at change `taken_`.
  mutable std::unique_ptr<Snapshot> contents_;
  mutable qint64 taken_ = 0;
  qint64 count_ = 0;
};

#include "platform/linux/QtPasteboard.h"

#include <QGuiApplication>

QtPasteboard::QtPasteboard(QObject* parent) : Pasteboard(parent), clipboard_(QGuiApplication::clipboard()) {
  if (clipboard_) connect(clipboard_, &QClipboard::dataChanged, this, [this] { ++count_; });
}

const QMimeData* QtPasteboard::contents() const {
  const QMimeData* data = clipboard_ ? clipboard_->mimeData(QClipboard::Clipboard) : nullptr;
  return data ? data : &empty_;
}

void QtPasteboard::writeString(const QString& text) {
  if (clipboard_) clipboard_->setText(text, QClipboard::Clipboard);
}

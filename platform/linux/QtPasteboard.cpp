#include "platform/linux/QtPasteboard.h"

#include <QBuffer>
#include <QGuiApplication>

namespace {

// A picture we put on the clipboard. Qt offers it to other programs in every
// image format it can write, but to us, its owner, only under its own name:
// image/png is named too, so that we see our own copy as a picture, and
// encoded only when someone asks for it.
class PictureData final : public QMimeData {
 public:
  explicit PictureData(const QImage& image) { setImageData(image); }

  QStringList formats() const override { return {QStringLiteral("image/png"), QStringLiteral("application/x-qt-image")}; }

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
    if (mimeType != QLatin1String("image/png")) return QMimeData::retrieveData(mimeType, type);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(imageData()).save(&buffer, "PNG");
    return png;
  }
};

}  // namespace

// A copy as read: every format it offers, and the payloads that were fetched.
class QtPasteboard::Snapshot final : public QMimeData {
 public:
  explicit Snapshot(X11SelectionReader::Selection selection) : selection_(std::move(selection)) {}

  QStringList formats() const override { return selection_.formats; }
  bool hasFormat(const QString& mimeType) const override { return selection_.formats.contains(mimeType); }

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType) const override {
    if (mimeType == QLatin1String("text/plain") || mimeType == QLatin1String("text/plain;charset=utf-8")) {
      return selection_.text ? QVariant(*selection_.text) : QVariant();
    }
    if (const auto it = selection_.data.constFind(mimeType); it != selection_.data.cend()) return *it;
    return {};
  }

 private:
  X11SelectionReader::Selection selection_;
};

QtPasteboard::QtPasteboard(QObject* parent)
    : Pasteboard(parent),
      clipboard_(QGuiApplication::clipboard()),
      contents_(std::make_unique<Snapshot>(X11SelectionReader::Selection{})) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) reader_ = std::make_unique<X11SelectionReader>();
  if (clipboard_) {
    connect(clipboard_, &QClipboard::dataChanged, this, [this] {
      ++count_;
      if (reader_) reader_->cancel();  // a newer copy
    });
  }
}

QtPasteboard::~QtPasteboard() = default;

const QMimeData* QtPasteboard::contents() const {
  if (taken_ == count_ || !clipboard_) return contents_.get();
  if (!reader_ || clipboard_->ownsClipboard()) {
    if (const QMimeData* held = clipboard_->mimeData(QClipboard::Clipboard)) {
      take(X11SelectionReader::Selection::of(*held), count_);
    } else {
      take({}, count_);
    }
    return contents_.get();
  }
  if (!reader_->isReading()) {
    reader_->read([this, count = count_](const X11SelectionReader::Selection& s) { take(s, count); });
  }
  return nullptr;
}

void QtPasteboard::take(const X11SelectionReader::Selection& selection, qint64 count) const {
  contents_ = std::make_unique<Snapshot>(selection);
  taken_ = count;
}

void QtPasteboard::writeString(const QString& text) {
  if (clipboard_) clipboard_->setText(text, QClipboard::Clipboard);
}

void QtPasteboard::writeImage(const QImage& image) {
  if (clipboard_) clipboard_->setMimeData(new PictureData(image), QClipboard::Clipboard);
}

#include "platform/linux/QtPasteboard.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <optional>

namespace {

// QMimeData's retrieveData is protected; a member pointer formed in a subclass
// calls it on the clipboard's own QMimeData, format and type as asked.
struct Retriever : QMimeData {
  static constexpr auto retrieve = &Retriever::retrieveData;
};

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

bool isNothing(const QStringList& formats) { return formats.isEmpty(); }
bool isNothing(const QVariant& data) {
  return !data.isValid() || (data.typeId() == QMetaType::QByteArray && data.toByteArray().isEmpty());
}

}  // namespace

// The clipboard's current contents, asked of their owner only while it answers.
class QtPasteboard::Answered final : public QMimeData {
 public:
  explicit Answered(QClipboard* clipboard) : clipboard_(clipboard) {}

  // A new owner: ask again.
  void reset() {
    formats_.reset();
    silent_ = false;
  }

  QStringList formats() const override {
    // One list per change: Qt asks the owner again whenever the list it got was empty.
    if (!formats_) formats_ = ask([](const QMimeData* m) { return m->formats(); }, QStringList());
    return *formats_;
  }
  bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
    if (!formats().contains(mimeType)) return {};
    return ask([&](const QMimeData* m) { return (m->*Retriever::retrieve)(mimeType, type); }, QVariant());
  }

 private:
  template <class T, class Request>
  T ask(Request request, T nothing) const {
    const QMimeData* source = clipboard_ ? clipboard_->mimeData(QClipboard::Clipboard) : nullptr;
    if (silent_ || !source) return nothing;
    QElapsedTimer waited;
    waited.start();
    T answer = request(source);
    if (isNothing(answer) && waited.elapsed() >= unansweredMs) silent_ = true;
    return answer;
  }

  QPointer<QClipboard> clipboard_;
  mutable std::optional<QStringList> formats_;
  mutable bool silent_ = false;
};

QtPasteboard::QtPasteboard(QObject* parent)
    : Pasteboard(parent),
      clipboard_(QGuiApplication::clipboard()),
      contents_(std::make_unique<Answered>(clipboard_)) {
  if (clipboard_) {
    connect(clipboard_, &QClipboard::dataChanged, this, [this] {
      ++count_;
      contents_->reset();
    });
  }
}

QtPasteboard::~QtPasteboard() = default;

const QMimeData* QtPasteboard::contents() const { return contents_.get(); }

void QtPasteboard::writeString(const QString& text) {
  if (clipboard_) clipboard_->setText(text, QClipboard::Clipboard);
}

void QtPasteboard::writeImage(const QImage& image) {
  if (clipboard_) clipboard_->setMimeData(new PictureData(image), QClipboard::Clipboard);
}

#include "platform/fake/FakePasteboard.h"

#include <QBuffer>
#include <QUrl>

// Counts each payload fetch, as a real owner would be asked for it.
class FakePasteboard::Data final : public QMimeData {
 public:
  mutable int reads = 0;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
    if (hasFormat(mimeType)) ++reads;  // a lookup of a format not offered fetches nothing
    return QMimeData::retrieveData(mimeType, type);
  }
};

FakePasteboard::FakePasteboard(QObject* parent) : Pasteboard(parent), data_(std::make_unique<Data>()) {}

FakePasteboard::~FakePasteboard() = default;

const QMimeData* FakePasteboard::contents() const { return data_.get(); }

void FakePasteboard::writeString(const QString& text) { copyText(text); }

void FakePasteboard::writeImage(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  auto next = std::make_unique<Data>();
  next->setData(QStringLiteral("image/png"), png);
  next->setImageData(image);
  install(std::move(next));
}

void FakePasteboard::install(std::unique_ptr<Data> next) {
  next->reads = data_->reads;
  data_ = std::move(next);
  ++count_;
}

void FakePasteboard::copy(QMimeData* data) {
  std::unique_ptr<QMimeData> taken(data);
  auto next = std::make_unique<Data>();
  for (const QString& format : taken->formats()) next->setData(format, taken->data(format));
  install(std::move(next));
}

void FakePasteboard::copyText(const QString& text) {
  // Kept as a string, so a large copy is not converted on every read.
  auto next = std::make_unique<Data>();
  next->setText(text);
  install(std::move(next));
}

void FakePasteboard::copyUrls(const QList<QUrl>& urls) {
  auto data = new QMimeData;
  data->setUrls(urls);
  copy(data);
}

void FakePasteboard::copyData(const QHash<QString, QByteArray>& formats) {
  auto data = new QMimeData;
  for (auto it = formats.begin(); it != formats.end(); ++it) data->setData(it.key(), it.value());
  copy(data);
}

void FakePasteboard::clear() { copy(new QMimeData); }

int FakePasteboard::reads() const { return data_->reads; }

void FakePasteboard::resetReads() { data_->reads = 0; }

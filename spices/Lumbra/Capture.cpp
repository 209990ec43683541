#include "spices/Lumbra/Capture.h"

Capture::Capture(QImage image, QDateTime takenAt)
    : id(QUuid::createUuid()),
      takenAt(std::move(takenAt)),
      isReading(true),
      picture_(std::make_shared<Picture>(Picture{std::move(image)})) {}

void Capture::release() const {
  if (picture_) picture_->image = QImage();
}

bool Capture::operator==(const Capture& other) const {
  return id == other.id && picture_ == other.picture_ && takenAt == other.takenAt && text == other.text &&
         isReading == other.isReading;
}

std::optional<QString> Capture::joined(const QStringList& lines) {
  if (lines.isEmpty()) return std::nullopt;
  return lines.join(u'\n');
}

int Capture::lineCount(QStringView text) {
  int count = 0;
  for ([[maybe_unused]] const QStringView piece : text.tokenize(u'\n', Qt::SkipEmptyParts)) ++count;
  return count;
}

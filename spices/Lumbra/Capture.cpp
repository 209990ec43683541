#include "spices/Lumbra/Capture.h"

Capture::Capture(QImage image, QDateTime takenAt)
    : id(QUuid::createUuid()), image(std::move(image)), takenAt(std::move(takenAt)), isReading(true) {}

bool Capture::operator==(const Capture& other) const {
  return id == other.id && image.cacheKey() == other.image.cacheKey() && takenAt == other.takenAt &&
         text == other.text && isReading == other.isReading;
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

#include "spices/Drummet/Finding.h"

#include <QFile>

#include <array>

namespace {

// Marked for translators: the views show a kind by its raw value, translated.
constexpr std::array<std::pair<Finding::Kind, const char*>, 3> rawValues{{
    {Finding::Kind::Cache, QT_TRANSLATE_NOOP("Finding", "Cache")},
    {Finding::Kind::Large, QT_TRANSLATE_NOOP("Finding", "Large file")},
    {Finding::Kind::Leftover, QT_TRANSLATE_NOOP("Finding", "Left behind")},
}};

}  // namespace

QList<Finding::Kind> Finding::allKinds() {
  QList<Kind> kinds;
  for (const auto& [kind, raw] : rawValues) kinds << kind;
  return kinds;
}

QString Finding::rawValue(Kind kind) {
  for (const auto& [k, raw] : rawValues) {
    if (k == kind) return QLatin1String(raw);
  }
  return {};
}

std::optional<Finding::Kind> Finding::kindFromRawValue(const QString& raw) {
  for (const auto& [kind, value] : rawValues) {
    if (raw == QLatin1String(value)) return kind;
  }
  return std::nullopt;
}

Finding::Finding(Kind kind, Files::Item item, qint64 bytes, QString note)
    : id(QUuid::createUuid()),
      kind(kind),
      url(Files::urlOf(item.path)),
      item(std::move(item)),
      bytes(bytes),
      note(std::move(note)) {}

QString Finding::name() const {
  return QFile::decodeName(item.path.mid(item.path.lastIndexOf('/') + 1));
}

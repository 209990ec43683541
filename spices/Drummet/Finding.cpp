#include "spices/Drummet/Finding.h"

#include <array>

namespace {

constexpr std::array<std::pair<Finding::Kind, const char*>, 3> rawValues{{
    {Finding::Kind::Cache, "Cache"},
    {Finding::Kind::Large, "Large file"},
    {Finding::Kind::Leftover, "Left behind"},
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

Finding::Finding(Kind kind, QUrl url, qint64 bytes, QString note)
    : id(QUuid::createUuid()), kind(kind), url(std::move(url)), bytes(bytes), note(std::move(note)) {}

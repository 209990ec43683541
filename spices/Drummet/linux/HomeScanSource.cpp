#include "spices/Drummet/linux/HomeScanSource.h"

#include "kit/Environment.h"
#include "spices/Drummet/ScanPlaces.h"
#include "spices/Drummet/Scanner.h"

namespace {

class CopiedEnvironment final : public Environment {
 public:
  explicit CopiedEnvironment(const QMap<QString, QString>& variables) : variables_(variables) {}
  std::optional<QString> variable(const QString& name) const override {
    const auto found = variables_.find(name);
    return found == variables_.end() ? std::nullopt : std::optional(*found);
  }

 private:
  const QMap<QString, QString>& variables_;
};

}  // namespace

HomeScanSource::HomeScanSource(const Environment* environment) {
  if (!environment) return;
  for (const char* name : ScanPlaces::variables) {
    if (const auto value = environment->variable(QLatin1String(name))) variables_.insert(QLatin1String(name), *value);
  }
}

QList<Finding> HomeScanSource::run(const QDateTime& now, const std::stop_token& stop) {
  if (stop.stop_requested()) return {};
  return Scanner::run(ScanPlaces::standard(CopiedEnvironment(variables_)), now, stop);
}

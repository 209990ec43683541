#pragma once

#include <QMap>
#include <QString>

#include <optional>

// The process environment, behind a seam so tests can set variables freely.
class Environment {
 public:
  virtual ~Environment() = default;
  // The variable's value when it is present (an empty value counts as present).
  virtual std::optional<QString> variable(const QString& name) const = 0;
  bool has(const QString& name) const { return variable(name).has_value(); }
};

class ProcessEnvironment final : public Environment {
 public:
  std::optional<QString> variable(const QString& name) const override;
};

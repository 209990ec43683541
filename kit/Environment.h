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

class FakeEnvironment final : public Environment {
 public:
  FakeEnvironment() = default;
  FakeEnvironment(std::initializer_list<std::pair<const QString, QString>> vars) : vars_(vars) {}
  std::optional<QString> variable(const QString& name) const override {
    if (!vars_.contains(name)) return std::nullopt;
    return vars_.value(name);
  }
  void set(const QString& name, const QString& value) { vars_.insert(name, value); }
  void unset(const QString& name) { vars_.remove(name); }

 private:
  QMap<QString, QString> vars_;
};

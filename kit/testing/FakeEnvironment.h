#pragma once

#include "kit/Environment.h"

#include <QMap>

// An environment whose variables the test sets.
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

#include "kit/Environment.h"

#include <QtGlobal>

std::optional<QString> ProcessEnvironment::variable(const QString& name) const {
  const QByteArray key = name.toLocal8Bit();
  if (!qEnvironmentVariableIsSet(key.constData())) return std::nullopt;
  return qEnvironmentVariable(key.constData());
}

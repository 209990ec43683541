#include "spices/Lumbra/testing/FakeSavePanel.h"

std::optional<QString> FakeSavePanel::ask(const QString& suggestedName) {
  asked << suggestedName;
  if (whileOpen) whileOpen();
  return answer;
}

void FakeSavePanel::tellFailure(const QString& message, const QString& detail) {
  failures << message + u'\n' + detail;
}

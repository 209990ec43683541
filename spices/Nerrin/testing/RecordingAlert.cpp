#include "spices/Nerrin/testing/RecordingAlert.h"

void RecordingAlert::show(const QString& message, const QString& informative, const QString& button,
                          std::function<void()> answered) {
  shown.append({message, informative, button});
  answered_ = std::move(answered);
  if (whileShown) whileShown();
}

bool RecordingAlert::answer() {
  if (!answered_) return false;
  std::exchange(answered_, nullptr)();
  return true;
}

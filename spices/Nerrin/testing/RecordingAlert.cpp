#include "spices/Nerrin/testing/RecordingAlert.h"

void RecordingAlert::run(const QString& message, const QString& informative, const QString& button) {
  shown.append({message, informative, button});
  if (whileShown) whileShown();
}

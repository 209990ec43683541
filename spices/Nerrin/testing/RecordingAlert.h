#pragma once

#include "spices/Nerrin/EndAlert.h"

#include <QStringList>

#include <functional>

// An end alert that opens nothing: it keeps the texts of each showing and runs
// `whileShown` in its place, where a test looks at the world the alert meets.
class RecordingAlert final : public EndAlert {
 public:
  void run(const QString& message, const QString& informative, const QString& button) override;

  QList<QStringList> shown;
  std::function<void()> whileShown;
};

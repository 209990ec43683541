#pragma once

#include "spices/Nerrin/EndAlert.h"

#include <QStringList>

#include <functional>

// An end alert that opens nothing: it keeps the texts of each showing, runs
// `whileShown` where a test looks at the world the alert meets, and holds the
// answer until the test gives it.
class RecordingAlert final : public EndAlert {
 public:
  void show(const QString& message, const QString& informative, const QString& button,
            std::function<void()> answered) override;
  // Presses the button of the alert that waits; false when none does.
  bool answer();

  QList<QStringList> shown;
  std::function<void()> whileShown;

 private:
  std::function<void()> answered_;
};

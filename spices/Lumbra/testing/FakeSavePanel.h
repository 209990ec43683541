#pragma once

#include "spices/Lumbra/SavePanel.h"

#include <QStringList>

#include <functional>

// A save panel that answers as the test says. `whileOpen` runs inside ask(),
// standing for whatever the event loop delivers while the real panel is open.
class FakeSavePanel final : public SavePanel {
 public:
  std::optional<QString> ask(const QString& suggestedName) override;
  void tellFailure(const QString& message, const QString& detail) override;

  // The file every later ask() answers; none cancels.
  std::optional<QString> answer;
  std::function<void()> whileOpen;

  QStringList asked;     // the suggested names, in order
  QStringList failures;  // message and detail of each failure shown, joined by a line feed
};

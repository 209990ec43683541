#pragma once

#include <QString>

#include <optional>

// Where the user puts a shot they save, and how a failed save is told. Both
// are modal: the event loop runs meanwhile, and whatever it delivers happens.
class SavePanel {
 public:
  virtual ~SavePanel() = default;

  // The file to write, chosen by the user starting from `suggestedName`
  // (a PNG file, ".png" added when the name has no suffix); none when cancelled.
  virtual std::optional<QString> ask(const QString& suggestedName) = 0;
  // Shows that a save failed: `message` says what, `detail` why (plain text).
  virtual void tellFailure(const QString& message, const QString& detail) = 0;
};

#pragma once

#include "spices/Lumbra/SavePanel.h"

#include <QCoreApplication>

// The save panel as Qt's file dialog, and a failure as a message box; needs a
// QApplication. Opens in the folder last saved into, at first the pictures folder.
class FileDialogSavePanel final : public SavePanel {
  Q_DECLARE_TR_FUNCTIONS(FileDialogSavePanel)
 public:
  std::optional<QString> ask(const QString& suggestedName) override;
  void tellFailure(const QString& message, const QString& detail) override;

 private:
  QString folder_;
};

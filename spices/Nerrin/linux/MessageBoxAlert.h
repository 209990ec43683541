#pragma once

#include "spices/Nerrin/EndAlert.h"

#include <memory>

class QMessageBox;

// A Qt message box in the program's colours, application-modal, raised and
// activated; opened, not executed, so the caller's turn goes on.
class MessageBoxAlert final : public EndAlert {
 public:
  MessageBoxAlert();
  ~MessageBoxAlert() override;
  void show(const QString& message, const QString& informative, const QString& button,
            std::function<void()> answered) override;

 private:
  std::unique_ptr<QMessageBox> box_;
};

#pragma once

#include "spices/Nerrin/EndAlert.h"

// A Qt message box, application-modal, raised and activated before it waits.
class MessageBoxAlert final : public EndAlert {
 public:
  void run(const QString& message, const QString& informative, const QString& button) override;
};

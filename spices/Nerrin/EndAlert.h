#pragma once

#include <QString>

// The one window a focus session opens: a modal message at its end, brought to
// the front. Returns when the user has answered it.
class EndAlert {
 public:
  virtual ~EndAlert() = default;
  virtual void run(const QString& message, const QString& informative, const QString& button) = 0;
};

// A Qt message box, application-modal, raised and activated before it waits.
class MessageBoxAlert final : public EndAlert {
 public:
  void run(const QString& message, const QString& informative, const QString& button) override;
};

#pragma once

#include <QString>

// The one window a focus session opens: a modal message at its end, brought to
// the front. Returns when the user has answered it.
class EndAlert {
 public:
  virtual ~EndAlert() = default;
  virtual void run(const QString& message, const QString& informative, const QString& button) = 0;
};

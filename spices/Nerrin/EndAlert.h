#pragma once

#include <QString>

#include <functional>

// The one window a focus session opens: a message at its end, brought to the
// front. `show` returns at once, with no event loop of its own; `answered`
// runs later on the main thread, once the user has pressed the button, and
// never after the alert is gone.
class EndAlert {
 public:
  virtual ~EndAlert() = default;
  virtual void show(const QString& message, const QString& informative, const QString& button,
                    std::function<void()> answered) = 0;
};

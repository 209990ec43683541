#pragma once

#include "kit/ContextObject.h"
#include "platform/WindowTrust.h"

// The desktop's window-control trust for views: asks once when made, and
// again on each refresh(); tells only of a change. QML makes it itself, so it
// takes the desktop's trust from its engine's context.
class WindowTrustWatch : public ContextReading {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool trusted READ trusted NOTIFY changed)
  // Why window control is not available (WindowTrust::Denial); the views
  // pick the words for it.
  Q_PROPERTY(int denial READ denialValue NOTIFY changed)

 public:
  explicit WindowTrustWatch(QObject* parent = nullptr);

  bool trusted() const { return denial_ == WindowTrust::Denial::None; }
  int denialValue() const { return static_cast<int>(denial_); }

 protected:
  void begin(const Context& context) override;
  bool read() override;

 private:
  WindowTrust* trust_ = nullptr;
  WindowTrust::Denial denial_ = WindowTrust::Denial::NoDisplay;
};

#pragma once

#include "platform/Monitors.h"

// Displays as the test sets them; unlike a Linux desktop's, one may have a
// cut-out (safe-area insets).
class FakeMonitors final : public Monitors {
  Q_OBJECT
 public:
  using Monitors::Monitors;

  QList<Monitor> monitors() override {
    ++reads_;
    return monitors_;
  }
  void setMonitors(QList<Monitor> monitors) { monitors_ = std::move(monitors); }
  int reads() const { return reads_; }

 private:
  QList<Monitor> monitors_;
  int reads_ = 0;
};

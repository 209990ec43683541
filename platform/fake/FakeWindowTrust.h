#pragma once

#include "platform/WindowTrust.h"

// Window control as a test sets it; counts how often it was asked.
class FakeWindowTrust final : public WindowTrust {
  Q_OBJECT
 public:
  explicit FakeWindowTrust(Denial denial = Denial::NoWindowManager, QObject* parent = nullptr);

  Denial denial() override;
  void setDenial(Denial denial) { denial_ = denial; }
  void setTrusted(bool trusted) { denial_ = trusted ? Denial::None : Denial::NoWindowManager; }
  int queries() const { return queries_; }

 private:
  Denial denial_;
  int queries_ = 0;
};

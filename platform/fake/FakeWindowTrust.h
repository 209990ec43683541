#pragma once

#include "platform/WindowTrust.h"

// Window control as a test sets it (also from QML tests); counts how often it was asked.
class FakeWindowTrust final : public WindowTrust {
  Q_OBJECT
 public:
  explicit FakeWindowTrust(Denial denial = Denial::NoWindowManager, QObject* parent = nullptr);

  Denial denial() override;
  void setDenial(Denial denial) { denial_ = denial; }
  Q_INVOKABLE void setTrusted(bool trusted) { denial_ = trusted ? Denial::None : Denial::NoWindowManager; }
  Q_INVOKABLE int queries() const { return queries_; }

 private:
  Denial denial_;
  int queries_ = 0;
};

#pragma once

#include "kit/ContextObject.h"
#include "spices/Nerrin/Session.h"

#include <QDateTime>

class Clock;

// A session's time left, read on the program's clock when the session is set
// and at each refresh(); the running views refresh it once a second. QML makes
// it itself, so it takes its clock from its engine's context.
class Countdown : public ContextReading {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Session session READ session WRITE setSession NOTIFY changed)
  Q_PROPERTY(double remaining READ remaining NOTIFY changed)
  Q_PROPERTY(double progress READ progress NOTIFY changed)
  // The remaining time as the views write it: "m:ss".
  Q_PROPERTY(QString clock READ clock NOTIFY changed)

 public:
  explicit Countdown(QObject* parent = nullptr);

  Session session() const { return session_; }
  void setSession(const Session& session);
  double remaining() const { return session_.remaining(now_); }
  double progress() const { return session_.progress(now_); }
  QString clock() const { return Session::clockText(remaining()); }

 protected:
  void begin(const Context& context) override;
  bool read() override;

 private:
  Clock* clock_ = nullptr;
  Session session_;
  QDateTime now_;
};

#pragma once

#include "spices/Nerrin/Session.h"

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class Clock;

// A session's time left, read on the program's clock when the session is set
// and at each refresh(); the running views refresh it once a second. QML makes
// it itself, so it takes its clock from its engine's context.
class Countdown : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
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

  Q_INVOKABLE void refresh();

  void classBegin() override;
  void componentComplete() override {}

 signals:
  void changed();

 private:
  Clock* clock_ = nullptr;
  Session session_;
  QDateTime now_;
};

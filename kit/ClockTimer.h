#pragma once

#include "kit/Clock.h"
#include "kit/ContextObject.h"

// A QML timer on the program's clock seam, so view tests drive it with the
// manual clock. Same shape as QtQuick's Timer. QML makes it itself, so it
// takes its clock from its engine's context.
class ClockTimer : public ContextObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
  Q_PROPERTY(bool repeat READ repeat WRITE setRepeat NOTIFY repeatChanged)
  Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

 public:
  explicit ClockTimer(QObject* parent = nullptr);
  ~ClockTimer() override;

  int interval() const { return interval_; }
  void setInterval(int ms);
  bool repeat() const { return repeat_; }
  void setRepeat(bool r);
  bool running() const { return running_; }
  void setRunning(bool r);

  Q_INVOKABLE void start() { setRunning(true); }
  Q_INVOKABLE void stop() { setRunning(false); }
  Q_INVOKABLE void restart();

 signals:
  void intervalChanged();
  void repeatChanged();
  void runningChanged();
  void triggered();

 protected:
  void begin(const Context& context) override;

 private:
  void schedule();
  void fire();

  Clock* clock_ = nullptr;
  Timer timer_;
  int interval_ = 1000;
  bool repeat_ = false;
  bool running_ = false;
};

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the shell's views ask of the shell, as typed calls: each window's view
// takes one of these as its required `actions`, and the shell connects to its
// signals.

// The popover's footer.
class PopoverActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
 public:
  using QObject::QObject;
  Q_INVOKABLE void openDashboard() { emit openDashboardAsked(); }
  Q_INVOKABLE void quit() { emit quitAsked(); }

 signals:
  void openDashboardAsked();
  void quitAsked();
};

// The onboarding's last button.
class OnboardingActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
 public:
  using QObject::QObject;
  Q_INVOKABLE void finish() { emit finishAsked(); }

 signals:
  void finishAsked();
};

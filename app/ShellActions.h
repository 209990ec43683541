#pragma once

#include "kit/Observable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the shell's views ask of the shell, as typed calls: each window's view
// takes one of these as its required `actions`, and the shell connects to its
// signals.

// The popover's footer, and the shell's word that the popover is opening.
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
  // Sent by the shell just before the popover shows.
  void opening();
};

// The onboarding's last button, and which way its hint points to the tray
// icon, as the shell sees it.
class OnboardingActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(TrayDirection trayDirection READ trayDirection WRITE setTrayDirection NOTIFY trayDirectionChanged)
 public:
  // Up while the icon sits in the top half of its screen, down in the bottom
  // half; unknown while no tray host has said where it is.
  enum TrayDirection { Unknown, Up, Down };
  Q_ENUM(TrayDirection)

  using QObject::QObject;
  Q_INVOKABLE void finish() { emit finishAsked(); }

  TrayDirection trayDirection() const { return trayDirection_; }
  void setTrayDirection(TrayDirection direction) {
    if (assign(trayDirection_, direction)) emit trayDirectionChanged();
  }

 signals:
  void finishAsked();
  void trayDirectionChanged();

 private:
  TrayDirection trayDirection_ = Unknown;
};

// Whether a tray shows Orvik's icons, for the views that say so while none does.
class TrayPresence : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the shell")
  Q_PROPERTY(bool found READ found NOTIFY foundChanged)
 public:
  using QObject::QObject;
  bool found() const { return found_; }
  void setFound(bool found) {
    if (assign(found_, found)) emit foundChanged();
  }

 signals:
  void foundChanged();

 private:
  bool found_ = true;
};

#pragma once

#include "platform/WindowTrust.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The desktop's window-control trust for views: asks once when made, and
// again on each refresh(); tells only of a change.
class WindowTrustWatch : public QObject {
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

  Q_INVOKABLE void refresh();

 signals:
  void changed();

 private:
  WindowTrust::Denial ask() const;
  WindowTrust::Denial denial_;
};

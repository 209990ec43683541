#pragma once

#include "platform/WindowTrust.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The desktop's window-control trust for views: asks once when made, and
// again on each refresh(); tells only of a change. QML makes it itself, so it
// takes the desktop's trust from its engine's context.
class WindowTrustWatch : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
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

  void classBegin() override;
  void componentComplete() override {}

 signals:
  void changed();

 private:
  WindowTrust::Denial ask() const;
  WindowTrust* trust_ = nullptr;
  WindowTrust::Denial denial_ = WindowTrust::Denial::NoDisplay;
};

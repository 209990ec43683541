#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Every text of the hider that speaks of the desktop around it, in one place:
// the tray and panel words of a Linux desktop, for C++ and QML (the
// `VantorWords` singleton of Orvik.Vantor).
class VantorWords : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString role READ role CONSTANT)
  Q_PROPERTY(QString summary READ summary CONSTANT)
  Q_PROPERTY(QString dividerToolTip READ dividerToolTip CONSTANT)
  Q_PROPERTY(QString revealOnHover READ revealOnHover CONSTANT)
  Q_PROPERTY(QString helpText READ helpText CONSTANT)

 public:
  using QObject::QObject;

  static QString role() { return tr("Tray"); }
  static QString summary() { return tr("Hides the tray icons you do not need to see."); }
  static QString dividerToolTip() { return tr("Vantor \u2014 click to show hidden tray icons"); }
  static QString revealOnHover() { return tr("Reveal when the pointer reaches the panel"); }
  static QString helpText() {
    return tr("Your panel's tray places and orders its icons itself. Icons placed left of Vantor's divider "
              "are hidden. Icons right of it always stay visible.");
  }
};

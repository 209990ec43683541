#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringView>

// Program icons by desktop-entry id (RunningApp::identifier). Asked from the
// GUI thread: Qt's icon themes are made for it, so views load these images
// synchronously.
class AppIcons : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The icon drawn to fit `size` (device pixels), its proportions kept; a null
  // image when the id is invalid or names no program with an icon.
  virtual QImage icon(const QString& id, const QSize& size) = 0;

  // Ids come from outside (window classes, stored lists): only one that cannot
  // name another folder or end a path early may reach a path or a URL.
  static bool isValidId(QStringView id) {
    return !id.isEmpty() && !id.contains(u'/') && !id.contains(QStringView(u"..")) && !id.contains(QChar(0));
  }
};

#pragma once

#include "platform/AppIcons.h"

#include <QHash>
#include <QIcon>

class DesktopEntries;

// A program's icon from its desktop entry's Icon=: a name looked up in the icon
// theme, or an absolute file path. The icon of each id is kept once found, so
// drawing asks the entries nothing unless their folders change.
class ThemeAppIcons final : public AppIcons {
  Q_OBJECT
 public:
  // `entries` is borrowed.
  explicit ThemeAppIcons(DesktopEntries& entries, QObject* parent = nullptr);

  QImage icon(const QString& id, const QSize& size) override;

 private:
  struct Known {
    QString source;  // the Icon= it was made from
    QIcon icon;
  };
  DesktopEntries& entries_;
  QHash<QString, Known> known_;
};

#pragma once

#include <QDBusVariant>
#include <QObject>

// The desktop's colour-scheme preference through the XDG desktop portal
// (org.freedesktop.appearance color-scheme), asked without waiting and followed
// through SettingChanged. Unknown without a portal, when it errs, and before it answers.
class PortalColourScheme final : public QObject {
  Q_OBJECT
 public:
  enum class Scheme { Unknown, Dark, Light };

  explicit PortalColourScheme(QObject* parent = nullptr);
  Scheme scheme() const { return scheme_; }

 signals:
  void changed();

 private slots:
  void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  void take(QVariant value);
  Scheme scheme_ = Scheme::Unknown;
};

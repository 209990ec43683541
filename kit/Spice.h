#pragma once

#include "kit/Wave.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Who a spice is: the constants the shell shows and the stall switches by.
// Every spice declares one, with its texts through tr().
struct SpiceIdentity {
  QString id;  // lower case, unique; keys its switch, colour and picture
  QString name;
  QString role;
  QString summary;
  QString reason;
  Wave wave = Wave::One;
  bool steepsByDefault = false;
};

// What demo mode (ORVIK_DEMO) hands every spice once at start-up, whether it
// steeps or not; each takes what is meant for it.
struct DemoContent {
  QImage image;                       // ORVIK_DEMO_IMAGE when it loads
  std::optional<QList<QUrl>> files;   // ORVIK_DEMO_FILES' first visible entries
};

// One utility of the program. The Stall switches it on (steep) and off (rest);
// the dashboard shows its dashboard() view and the popover its menuSection().
// Its identity is constant; isEnabled is written by the Stall only.
class Spice : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Spices are made by the shell")
  Q_PROPERTY(QString id READ id CONSTANT)
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(QString role READ role CONSTANT)
  Q_PROPERTY(QString summary READ summary CONSTANT)
  Q_PROPERTY(QString reason READ reason CONSTANT)
  Q_PROPERTY(bool steepsByDefault READ steepsByDefault CONSTANT)
  Q_PROPERTY(int wave READ waveValue CONSTANT)
  Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
  Q_PROPERTY(QColor accent READ accent CONSTANT)
  Q_PROPERTY(QUrl dashboard READ dashboard CONSTANT)
  Q_PROPERTY(QUrl menuSection READ menuSection CONSTANT)

 public:
  explicit Spice(SpiceIdentity identity, QObject* parent = nullptr);

  const SpiceIdentity& identity() const { return identity_; }
  QString id() const { return identity_.id; }
  QString name() const { return identity_.name; }
  QString role() const { return identity_.role; }
  QString summary() const { return identity_.summary; }
  QString reason() const { return identity_.reason; }
  bool steepsByDefault() const { return identity_.steepsByDefault; }
  Wave wave() const { return identity_.wave; }

  bool isEnabled() const { return enabled_; }
  // Only stores the value; switching is the Stall's.
  void setIsEnabled(bool on);

  virtual void steep() = 0;
  virtual void rest() = 0;

  // The spice's views as QML components, created with the spice as their
  // required `spice` property.
  virtual QUrl dashboard() const = 0;
  virtual QUrl menuSection() const = 0;

  // Demo content for the spices that show it; the rest ignore it.
  virtual void seedDemo(const DemoContent& demo) { Q_UNUSED(demo) }

  QColor accent() const;
  int waveValue() const { return static_cast<int>(wave()); }

 signals:
  void isEnabledChanged();
  // Sent just before the spice starts a picture of the screen: the shell
  // closes its own windows that would be in it (the popover) at once.
  void screenCaptureStarting();

 private:
  const SpiceIdentity identity_;
  bool enabled_ = false;
};

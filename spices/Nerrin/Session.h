#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One focus session. Its times are read against a `now` the caller gives (the
// wall clock, as the end time is shown), in floating point, so no planned
// length overflows.
class Session {
  Q_GADGET
  QML_VALUE_TYPE(session)
  Q_PROPERTY(QDateTime startedAt MEMBER startedAt CONSTANT)
  // QML has no 64-bit integers; its numbers hold any count a session reaches.
  Q_PROPERTY(double minutes READ minutesValue CONSTANT)
  Q_PROPERTY(double interruptions READ interruptionsValue CONSTANT)
  Q_PROPERTY(QDateTime endsAt READ endsAt CONSTANT)

 public:
  QDateTime startedAt;
  qint64 minutes = 0;
  qint64 interruptions = 0;

  // startedAt plus minutes × 60 s, held inside what a QDateTime can be.
  QDateTime endsAt() const;
  // Seconds left, never below 0 (nor not a number).
  double remaining(const QDateTime& now) const;
  // The share of the planned length gone, 0…1: 1 for a length of 0 or less,
  // and never backwards past the start when the clock is set back.
  double progress(const QDateTime& now) const;

  // Whole seconds left as "m:ss", minutes not held to 59: 3599.6 s is 59:59.
  static QString clockText(double remaining);

  bool operator==(const Session&) const = default;

 private:
  double lengthSeconds() const { return double(minutes) * 60.0; }
  double minutesValue() const { return double(minutes); }
  double interruptionsValue() const { return double(interruptions); }
};

Q_DECLARE_METATYPE(Session)

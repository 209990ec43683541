#pragma once

#include <QCoreApplication>
#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One of the ten places a window is set down in: two halves each way, four
// quarters, a centred frame and the whole screen. Its unit rectangle is in
// fractions of a display's visible frame, x from its left edge and y from its
// top edge downwards. Known to QML as the value type `seat`.
class Seat {
  Q_GADGET
  QML_VALUE_TYPE(seat)
  Q_PROPERTY(QString rawValue READ rawValue CONSTANT)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QRectF unitRect READ unitRect CONSTANT)
  Q_DECLARE_TR_FUNCTIONS(Seat)

 public:
  enum Case { left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight, centre, full };

  // A value type must have one; it is the first seat.
  Seat() = default;
  // Implicit, so a seat is spelled by its case: Seat::left.
  constexpr Seat(Case c) : case_(c) {}

  // Every seat, in the order the views show them.
  static const QList<Seat>& allCases();
  // Exactly the ten raw values name a seat.
  static std::optional<Seat> fromRawValue(QStringView rawValue);

  Case value() const { return case_; }
  QString rawValue() const;
  QString title() const;
  QRectF unitRect() const;

  bool operator==(const Seat&) const = default;

 private:
  Case case_ = left;
};

inline size_t qHash(const Seat& seat, size_t seed = 0) { return qHash(seat.rawValue(), seed); }

Q_DECLARE_METATYPE(Seat)

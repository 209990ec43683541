#include "spices/Ostrel/Seat.h"

#include <array>

namespace {

struct Row {
  Seat::Case seat;
  const char* rawValue;
  const char* title;
  QRectF unit;
};

const std::array<Row, 10> rows{{
    {Seat::left, "left", QT_TRANSLATE_NOOP("Seat", "Left half"), {0, 0, 0.5, 1}},
    {Seat::right, "right", QT_TRANSLATE_NOOP("Seat", "Right half"), {0.5, 0, 0.5, 1}},
    {Seat::top, "top", QT_TRANSLATE_NOOP("Seat", "Top half"), {0, 0, 1, 0.5}},
    {Seat::bottom, "bottom", QT_TRANSLATE_NOOP("Seat", "Bottom half"), {0, 0.5, 1, 0.5}},
    {Seat::topLeft, "topLeft", QT_TRANSLATE_NOOP("Seat", "Top left"), {0, 0, 0.5, 0.5}},
    {Seat::topRight, "topRight", QT_TRANSLATE_NOOP("Seat", "Top right"), {0.5, 0, 0.5, 0.5}},
    {Seat::bottomLeft, "bottomLeft", QT_TRANSLATE_NOOP("Seat", "Bottom left"), {0, 0.5, 0.5, 0.5}},
    {Seat::bottomRight, "bottomRight", QT_TRANSLATE_NOOP("Seat", "Bottom right"), {0.5, 0.5, 0.5, 0.5}},
    {Seat::centre, "centre", QT_TRANSLATE_NOOP("Seat", "Centre"), {0.15, 0.10, 0.70, 0.80}},
    {Seat::full, "full", QT_TRANSLATE_NOOP("Seat", "Fill"), {0, 0, 1, 1}},
}};

const Row& rowOf(Seat::Case seat) { return rows[size_t(seat)]; }

}  // namespace

const QList<Seat>& Seat::allCases() {
  static const QList<Seat> all = [] {
    QList<Seat> out;
    for (const Row& row : rows) out << row.seat;
    return out;
  }();
  return all;
}

std::optional<Seat> Seat::fromRawValue(QStringView rawValue) {
  for (const Row& row : rows) {
    if (rawValue == QLatin1String(row.rawValue)) return Seat(row.seat);
  }
  return std::nullopt;
}

QString Seat::rawValue() const { return QLatin1String(rowOf(case_).rawValue); }
QString Seat::title() const { return tr(rowOf(case_).title); }
QRectF Seat::unitRect() const { return rowOf(case_).unit; }

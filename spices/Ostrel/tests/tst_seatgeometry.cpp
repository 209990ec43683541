#include "spices/Ostrel/SeatGeometry.h"

#include <QTest>

using SeatGeometry::screenForWindow;
using SeatGeometry::seatFrame;

namespace {

Monitor display(const QRect& frame) {
  Monitor m;
  m.frame = m.visibleFrame = frame;
  return m;
}

// Main at the origin; one to its right whose top is 200 above the main's; one
// below the main; one left of it, lower down.
const QList<Monitor> arrangement{display({0, 0, 1440, 900}), display({1440, -200, 1920, 1080}),
                                 display({0, 900, 1440, 900}), display({-1280, 100, 1280, 800})};

}  // namespace

// Where a window goes, in global coordinates (origin at the main display's
// top-left, y downwards), whatever coordinates the arithmetic runs in.
class TestSeatGeometry : public QObject {
  Q_OBJECT
 private slots:
  void rawValuesNameExactlyTheTenSeats() {
    QStringList raw;
    for (const Seat& seat : Seat::allCases()) {
      raw << seat.rawValue();
      QCOMPARE(Seat::fromRawValue(seat.rawValue()), std::optional<Seat>(seat));
    }
    QCOMPARE(raw, QStringList({"left", "right", "top", "bottom", "topLeft", "topRight", "bottomLeft", "bottomRight",
                               "centre", "full"}));
    for (const char* other : {"", "Left", "topleft", "center", "left ", "fill"})
      QVERIFY2(!Seat::fromRawValue(QString::fromLatin1(other)), other);
    QCOMPARE(Seat(Seat::full).title(), QString("Fill"));
    QCOMPARE(Seat(Seat::centre).unitRect(), QRectF(0.15, 0.10, 0.70, 0.80));
  }

  void seatFrames_data() {
    QTest::addColumn<QRect>("visible");
    QTest::addColumn<int>("seat");
    QTest::addColumn<QRect>("frame");
    // A display with an origin of its own, right of and below the main one.
    const QRect own(1440, 100, 1920, 1080);
    QTest::newRow("own origin: left") << own << int(Seat::left) << QRect(1440, 100, 960, 1080);
    QTest::newRow("own origin: right") << own << int(Seat::right) << QRect(2400, 100, 960, 1080);
    QTest::newRow("own origin: top") << own << int(Seat::top) << QRect(1440, 100, 1920, 540);
    QTest::newRow("own origin: bottom") << own << int(Seat::bottom) << QRect(1440, 640, 1920, 540);
    QTest::newRow("own origin: top left") << own << int(Seat::topLeft) << QRect(1440, 100, 960, 540);
    QTest::newRow("own origin: top right") << own << int(Seat::topRight) << QRect(2400, 100, 960, 540);
    QTest::newRow("own origin: bottom left") << own << int(Seat::bottomLeft) << QRect(1440, 640, 960, 540);
    QTest::newRow("own origin: bottom right") << own << int(Seat::bottomRight) << QRect(2400, 640, 960, 540);
    QTest::newRow("own origin: centre") << own << int(Seat::centre) << QRect(1728, 208, 1344, 864);
    QTest::newRow("own origin: full") << own << int(Seat::full) << QRect(1440, 100, 1920, 1080);
    // 1440 × 900 less a 25-pixel panel: the centre's 112.5 is floored and
    // its height widened to reach 812.5.
    const QRect panelled(0, 25, 1440, 875);
    QTest::newRow("fractional: centre") << panelled << int(Seat::centre) << QRect(216, 112, 1008, 701);
    QTest::newRow("fractional: left") << panelled << int(Seat::left) << QRect(0, 25, 720, 875);
    // Above and left of the main display, odd-sized: halves overlap by a
    // pixel rather than leave one uncovered, and negatives are floored.
    const QRect negative(-1281, -771, 1281, 771);
    QTest::newRow("negative: left") << negative << int(Seat::left) << QRect(-1281, -771, 641, 771);
    QTest::newRow("negative: right") << negative << int(Seat::right) << QRect(-641, -771, 641, 771);
    QTest::newRow("negative: top") << negative << int(Seat::top) << QRect(-1281, -771, 1281, 386);
    QTest::newRow("negative: bottom") << negative << int(Seat::bottom) << QRect(-1281, -386, 1281, 386);
    QTest::newRow("negative: centre") << negative << int(Seat::centre) << QRect(-1089, -694, 897, 617);
    QTest::newRow("negative: full") << negative << int(Seat::full) << negative;
  }
  void seatFrames() {
    QFETCH(QRect, visible);
    QFETCH(int, seat);
    QFETCH(QRect, frame);
    QCOMPARE(seatFrame(Seat(Seat::Case(seat)), visible, 900), frame);
    // The main display's height only moves the arithmetic's own origin.
    QCOMPARE(seatFrame(Seat(Seat::Case(seat)), visible, 1117), frame);
  }

  // A display holds its top edge and its left edge, not its bottom or right
  // edge: each pixel row and column belongs to exactly one display.
  void screenForWindow_data() {
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("display");  // -1: none
    QTest::newRow("inside the main display") << QPoint(100, 100) << 0;
    QTest::newRow("main's top edge") << QPoint(100, 0) << 0;
    QTest::newRow("another display's top edge") << QPoint(1500, -200) << 1;
    QTest::newRow("main's last row") << QPoint(100, 899) << 0;
    QTest::newRow("main's bottom edge: the display below") << QPoint(100, 900) << 2;
    QTest::newRow("below the display below") << QPoint(100, 1800) << -1;
    QTest::newRow("main's right edge: the display right") << QPoint(1440, 0) << 1;
    QTest::newRow("right of everything") << QPoint(3360, 0) << -1;
    QTest::newRow("the right display's bottom edge") << QPoint(1500, 880) << -1;
    QTest::newRow("negative origin, its corner") << QPoint(-1280, 100) << 3;
    QTest::newRow("negative origin, its last pixel") << QPoint(-1, 899) << 3;
    QTest::newRow("left of everything") << QPoint(-1281, 100) << -1;
    QTest::newRow("above the left display") << QPoint(-100, 99) << -1;
  }
  void screenForWindow() {
    QFETCH(QPoint, topLeft);
    QFETCH(int, display);
    QCOMPARE(::screenForWindow(topLeft, arrangement),
             display < 0 ? std::nullopt : std::optional<qsizetype>(display));
  }

  void noDisplaysHoldNothing() { QCOMPARE(::screenForWindow(QPoint(0, 0), {}), std::nullopt); }
};

QTEST_APPLESS_MAIN(TestSeatGeometry)
#include "tst_seatgeometry.moc"

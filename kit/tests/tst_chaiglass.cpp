#include "kit/ChaiGlassRenderer.h"

#include <QPainter>
#include <QTest>

#include <numbers>

namespace {

// Large enough that every measure of the glass spans many pixels.
constexpr int side = 180;
// Where the glass lies in an image of `side` pixels, y counted downwards.
constexpr double rimY = side * (1 - 0.72);
constexpr double baseY = side * (1 - 0.12);
constexpr double stroke = side / 18.0 * 1.5;
constexpr double rimHalfWidth = 0.255 * side;

QImage glass(double steam, double phase = 0, const QColor& colour = Qt::black) {
  return ChaiGlassRenderer::statusImage(steam, phase, side, 1, colour);
}

int alphaAt(const QImage& image, double x, double y) { return qAlpha(image.pixel(int(x), int(y))); }

// The smallest rectangle holding every pixel that is not fully transparent.
QRect drawnBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// Runs of columns with something drawn in rows [0, bottom): one per wisp while
// the sway is narrower than the gap between wisps.
int columnRunsAbove(const QImage& image, int bottom) {
  int runs = 0;
  bool inRun = false;
  for (int x = 0; x < image.width(); ++x) {
    bool drawn = false;
    for (int y = 0; y < bottom && !drawn; ++y) drawn = qAlpha(image.pixel(x, y)) != 0;
    if (drawn && !inRun) ++runs;
    inRun = drawn;
  }
  return runs;
}

}  // namespace

class TestChaiGlass : public QObject {
  Q_OBJECT
 private slots:
  void wispsOnlyAboveTheThreshold_data() {
    QTest::addColumn<double>("steam");
    QTest::addColumn<int>("wisps");
    QTest::newRow("cold") << 0.0 << 0;
    QTest::newRow("at the threshold") << 0.02 << 0;
    QTest::newRow("just above") << 0.021 << 3;
    QTest::newRow("half") << 0.5 << 3;
  }
  void wispsOnlyAboveTheThreshold() {
    QFETCH(double, steam);
    QFETCH(int, wisps);
    // Everything above the rim's stroke belongs to the steam.
    const int aboveRim = int(rimY - stroke / 2) - 1;
    QCOMPARE(columnRunsAbove(glass(steam, 0.4), aboveRim), wisps);
  }

  void phasesAFullTurnApartDrawTheSame() {
    const QImage a = glass(1, 0.7);
    QCOMPARE(glass(1, 0.7 + 2 * std::numbers::pi), a);
    QVERIFY(glass(1, 0.7 + std::numbers::pi) != a);  // the phase does sway the wisps
  }

  void teaStaysInsideTheGlass() {
    const QImage image = glass(0);
    const QRect bounds = drawnBounds(image);
    QVERIFY2(bounds.bottom() <= baseY + stroke / 2 + 1, "drawn below the base");
    QVERIFY2(bounds.top() >= rimY - stroke / 2 - 1, "drawn above the rim");
    QVERIFY2(bounds.left() >= side / 2 - rimHalfWidth - stroke / 2 - 1, "drawn left of the glass");
    QVERIFY2(bounds.right() <= side / 2 + rimHalfWidth + stroke / 2 + 1, "drawn right of the glass");

    // The lower four fifths hold tea at 0.55; the glass is empty above it.
    const double teaTop = baseY - 0.8 * (baseY - rimY);
    const double cx = side / 2.0;
    QVERIFY(qAbs(alphaAt(image, cx, (teaTop + baseY) / 2) - 140) <= 1);
    QCOMPARE(alphaAt(image, cx, (teaTop + rimY + stroke / 2) / 2), 0);
    QCOMPARE(alphaAt(image, cx, rimY), 255);
    QCOMPARE(alphaAt(image, cx, baseY), 255);
  }

  void drawsInTheColourAsked_data() {
    QTest::addColumn<QColor>("colour");
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("light") << QColor(0xEE, 0xEE, 0xEE);
    QTest::newRow("brass") << QColor(0xC4, 0x66, 0x1A);
  }
  void drawsInTheColourAsked() {
    QFETCH(QColor, colour);
    const QImage image = glass(1, 0, colour);
    QCOMPARE(QColor::fromRgba(image.pixel(side / 2, int(rimY))), colour);
    const QColor tea = QColor::fromRgba(image.convertToFormat(QImage::Format_ARGB32).pixel(side / 2, int(baseY - 20)));
    QVERIFY(qAbs(tea.red() - colour.red()) <= 2);
    QVERIFY(qAbs(tea.green() - colour.green()) <= 2);
    QVERIFY(qAbs(tea.blue() - colour.blue()) <= 2);
  }

  void imageAtTheAskedScale_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("22 at 1") << 22 << 1.0;
    QTest::newRow("44 at 2") << 44 << 2.0;
    QTest::newRow("33 at 1.5") << 33 << 1.5;
  }
  void imageAtTheAskedScale() {
    QFETCH(int, pixels);
    QFETCH(qreal, dpr);
    const QImage image = ChaiGlassRenderer::statusImage(0.5, 0, pixels, dpr, Qt::white);
    QCOMPARE(image.size(), QSize(pixels, pixels));
    QCOMPARE(image.devicePixelRatio(), dpr);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // The glass fills the whole image at every scale: its rim crosses the middle column.
    QCOMPARE(qAlpha(image.pixel(pixels / 2, int(pixels * (1 - 0.72)))), 255);
  }

  void drawsIntoAnyRectangle() {
    // The same glass drawn into the lower right quarter of a bigger canvas.
    QImage canvas(2 * side, 2 * side, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
      QPainter painter(&canvas);
      ChaiGlassRenderer::draw(painter, QRectF(side, side, side, side), 0.5, 1, Qt::black);
    }
    QCOMPARE(canvas.copy(side, side, side, side), glass(0.5, 1));
    QCOMPARE(drawnBounds(canvas.copy(0, 0, 2 * side, side)), QRect());
  }
};

QTEST_GUILESS_MAIN(TestChaiGlass)
#include "tst_chaiglass.moc"

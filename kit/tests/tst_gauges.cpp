#include "kit/Orvik.h"
#include "kit/Gauges.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The gauge as the processor gauge's dial: 270° from the lower left, an
// 84-point circle, a 6-point line, in a 90-point item.
void makeDial(ArcGauge& dial) {
  dial.setStart(-135);
  dial.setSpan(270);
  dial.setLineWidth(6);
}

QImage paint(ArcGauge& dial) {
  QImage image(90, 90, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  dial.paint(&painter);
  return image;
}

QImage paintDial(double fraction) {
  ArcGauge dial;
  makeDial(dial);
  dial.setSize({90, 90});
  dial.setTrackColor(Orvik::rim());
  dial.setValueColor(Orvik::brass());
  dial.setFraction(fraction);
  return paint(dial);
}

// The colour on the dial's circle at `degrees` clockwise from 3 o'clock.
QColor onCircle(const QImage& image, double degrees) {
  const double a = degrees * M_PI / 180;
  return image.pixelColor(int(std::lround(45 + 42 * std::cos(a))), int(std::lround(45 + 42 * std::sin(a))));
}

}  // namespace

class TestGauges : public QObject {
  Q_OBJECT
 private slots:
  void dialSweep_data() {
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("sweep");
    QTest::newRow("empty") << 0.0 << 0.0;
    QTest::newRow("part") << 0.378 << 0.378 * 270;
    QTest::newRow("full") << 1.0 << 270.0;
    QTest::newRow("above one stays full") << 1.7 << 270.0;
    QTest::newRow("below zero stays empty") << -0.2 << 0.0;
    QTest::newRow("not a number") << std::nan("") << 0.0;
  }
  void dialSweep() {
    QFETCH(double, fraction);
    QFETCH(double, sweep);
    ArcGauge dial;
    makeDial(dial);
    dial.setFraction(fraction);
    QCOMPARE(dial.sweep(), sweep);
  }

  // The battery's ring: the whole circle from the top, clockwise.
  void ringStartsAtTheTop() {
    ArcGauge ring;
    ring.setSize({90, 90});
    ring.setLineWidth(6);
    ring.setTrackColor(Orvik::rim());
    ring.setValueColor(Orvik::brass());
    ring.setFraction(0.25);
    QCOMPARE(ring.sweep(), 90.0);
    const QImage image = paint(ring);
    for (double d : {-80.0, -45.0, -10.0}) QCOMPARE(onCircle(image, d), Orvik::brass());  // 12 to 3 o'clock
    for (double d : {10.0, 90.0, 180.0, 260.0}) QCOMPARE(onCircle(image, d), Orvik::rim());
  }

  // The track runs from the lower left over the top to the lower right, with
  // the gap at the bottom; the value arc covers its first `fraction`.
  void dialDrawing_data() {
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QList<double>>("brassAt");  // degrees clockwise from 3 o'clock
    QTest::addColumn<QList<double>>("rimAt");
    QTest::newRow("empty: no arc, no dot at the start") << 0.0 << QList<double>{} << QList<double>{135, 270, 45};
    QTest::newRow("0.378") << 0.378 << QList<double>{140, 186, 230} << QList<double>{250, 300, 40};
    QTest::newRow("full: over the whole track") << 1.0 << QList<double>{140, 270, 40} << QList<double>{};
  }
  void dialDrawing() {
    QFETCH(double, fraction);
    QFETCH(QList<double>, brassAt);
    QFETCH(QList<double>, rimAt);
    const QImage image = paintDial(fraction);
    for (double d : brassAt) QCOMPARE(onCircle(image, d), Orvik::brass());
    for (double d : rimAt) QCOMPARE(onCircle(image, d), Orvik::rim());
    QCOMPARE(onCircle(image, 90).alpha(), 0);  // the gap at the bottom
    int brassPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) brassPixels += image.pixelColor(x, y) == Orvik::brass();
    }
    QCOMPARE(brassPixels > 0, fraction > 0);
  }

  void tracePoints_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("cpu");
    QTest::addColumn<QPointF>("last");
    QTest::newRow("a full minute ends on the right edge") << 60 << 0.5 << QPointF(590, 72 - 0.9 * 72 * 0.5);
    QTest::newRow("half a minute ends at 29/59") << 30 << 0.5 << QPointF(290, 72 - 0.9 * 72 * 0.5);
    QTest::newRow("two readings: one step") << 2 << 0.0 << QPointF(10, 72);
    QTest::newRow("full load: a tenth below the top") << 60 << 1.0 << QPointF(590, 7.2);
    QTest::newRow("no load: on the bottom edge") << 60 << 0.0 << QPointF(590, 72);
  }
  void tracePoints() {
    QFETCH(int, count);
    QFETCH(double, cpu);
    QFETCH(QPointF, last);
    const QList<QPointF> points = LineTrace::points(QList<qreal>(count, cpu), 60, 0.9, QSizeF(590, 72));
    QCOMPARE(points.size(), count);
    QCOMPARE(points.first().x(), 0.0);
    QCOMPARE(points.last(), last);
  }

  void tooFewReadingsTraceNothing() {
    QVERIFY(LineTrace::points({}, 60, 0.9, {100, 50}).isEmpty());
    QVERIFY(LineTrace::points({0.5}, 60, 0.9, {100, 50}).isEmpty());
  }

  void valuesOutsideOneDrawAtTheirNearerEnd() {
    // A battery above full draws as full; not a number as empty.
    const QList<QPointF> points = LineTrace::points({1.3, -0.2, std::nan("")}, 240, 0.92, QSizeF(239, 100));
    QCOMPARE(points, (QList<QPointF>{{0, 8}, {1, 100}, {2, 100}}));
  }
};

QTEST_MAIN(TestGauges)
#include "tst_gauges.moc"

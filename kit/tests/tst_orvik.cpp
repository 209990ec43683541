#include "kit/Orvik.h"

#include <QEasingCurve>
#include <QTest>

class TestOrvik : public QObject {
  Q_OBJECT
 private slots:
  void hexColours_data() {
    QTest::addColumn<quint32>("hex");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("brass") << 0xC4661Au << QColor::fromRgb(196, 102, 26);
    QTest::newRow("top byte ignored") << 0xFFC4661Au << QColor::fromRgb(196, 102, 26);
    QTest::newRow("black") << 0x0u << QColor::fromRgb(0, 0, 0);
    QTest::newRow("white") << 0xFFFFFFu << QColor::fromRgb(255, 255, 255);
  }
  void hexColours() {
    QFETCH(quint32, hex);
    QFETCH(QColor, expected);
    const QColor c = colourFromHex(hex);
    QCOMPARE(c, expected);
    QCOMPARE(c.alphaF(), 1.0);
    QCOMPARE(c.spec(), QColor::Rgb);
  }

  void tokens() {
    QCOMPARE(colourFromHex(0xC4661A), Orvik::brass());
    QCOMPARE(Orvik::spiceColours().size(), 10);
    QCOMPARE(Orvik::spiceColours().value("pellow"), Orvik::slate());
    QVERIFY(!Orvik::spiceColours().contains(""));
    QVERIFY(!Orvik::spiceColours().contains("VANTOR"));
    QCOMPARE(Orvik::accentFor("VANTOR"), Orvik::brass());
  }

  void settleCurveStartsFastAndEnds() {
    // The curve as the views' animations take it (Easing.BezierSpline).
    const QList<qreal> points = Pour::curve();
    QCOMPARE(points.size(), 6);
    QEasingCurve settle(QEasingCurve::BezierSpline);
    settle.addCubicBezierSegment({points[0], points[1]}, {points[2], points[3]}, {points[4], points[5]});
    QCOMPARE(settle.valueForProgress(0), 0.0);
    QCOMPARE(settle.valueForProgress(1), 1.0);
    QVERIFY(settle.valueForProgress(0.25) > 0.6);  // most of the way early
  }
};

QTEST_GUILESS_MAIN(TestOrvik)
#include "tst_orvik.moc"

#include "kit/Orvik.h"
#include "kit/WidgetPalette.h"

#include <QEasingCurve>
#include <QTest>

#include <cmath>

namespace {
// WCAG's contrast ratio of two opaque colours.
double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}
}  // namespace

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

  // The widgets' palette is the views' dark one, and every text on its ground reads.
  void widgetPaletteIsDarkAndLegible_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("ground");
    QTest::addColumn<double>("least");
    const int active = QPalette::Active, disabled = QPalette::Disabled;
    QTest::newRow("window text") << active << int(QPalette::WindowText) << int(QPalette::Window) << 4.5;
    QTest::newRow("field text") << active << int(QPalette::Text) << int(QPalette::Base) << 4.5;
    QTest::newRow("button text") << active << int(QPalette::ButtonText) << int(QPalette::Button) << 4.5;
    QTest::newRow("selected text") << active << int(QPalette::HighlightedText) << int(QPalette::Highlight) << 4.5;
    QTest::newRow("tool tip") << active << int(QPalette::ToolTipText) << int(QPalette::ToolTipBase) << 4.5;
    QTest::newRow("placeholder") << active << int(QPalette::PlaceholderText) << int(QPalette::Base) << 3.0;
    QTest::newRow("disabled text") << disabled << int(QPalette::WindowText) << int(QPalette::Window) << 3.0;
  }
  void widgetPaletteIsDarkAndLegible() {
    QFETCH(int, group);
    QFETCH(int, text);
    QFETCH(int, ground);
    QFETCH(double, least);
    const QPalette p = widgetPalette();
    QCOMPARE(p.color(QPalette::Window), Orvik::kettle());
    QCOMPARE(p.color(QPalette::Highlight), Orvik::brass());
    const QColor fore = p.color(QPalette::ColorGroup(group), QPalette::ColorRole(text));
    const QColor back = p.color(QPalette::ColorGroup(group), QPalette::ColorRole(ground));
    QVERIFY2(contrast(fore, back) >= least, qPrintable(QString::number(contrast(fore, back))));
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

#include "app/SteamingGlass.h"

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTest>

// Pixel tests of the welcome glass, painted straight into an image.
class TestSteamingGlass : public QObject {
  Q_OBJECT

  static QImage paint(QSizeF size, qreal pour) {
    SteamingGlass glass;
    glass.setSize(size);
    glass.setPour(pour);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    glass.paint(&painter);
    return image;
  }

  // The band the 2.4-point outline may touch, with a pixel of antialiasing.
  static QPainterPath strokeBand(QSizeF size) {
    QPainterPathStroker stroker;
    stroker.setWidth(2.4 + 2);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(SteamingGlass::outline(size));
  }

  static bool isLiquid(QRgb p) {
    // Between #B0762F and #6E4118: opaque, red over green over blue.
    return qAlpha(p) == 255 && qRed(p) > qGreen(p) && qGreen(p) > qBlue(p) && qRed(p) >= 0x6E - 2 &&
           qRed(p) <= 0xB0 + 2;
  }

 private slots:
  void liquidStaysInsideTheOutline_data() {
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("pour");
    QTest::newRow("welcome frame, empty") << QSizeF(132, 156) << 0.0;
    QTest::newRow("welcome frame, half") << QSizeF(132, 156) << 0.5;
    QTest::newRow("welcome frame, full") << QSizeF(132, 156) << 1.0;
    QTest::newRow("wide frame, full") << QSizeF(300, 120) << 1.0;
  }

  // Every pixel is either the liquid, inside the glass and below its surface,
  // or the outline, or left clear: so nothing shows outside the bowed sides and
  // nothing at all is poured at 0.
  void liquidStaysInsideTheOutline() {
    QFETCH(QSizeF, size);
    QFETCH(qreal, pour);
    const QImage image = paint(size, pour);
    const QPainterPath glass = SteamingGlass::outline(size);
    const QPainterPath band = strokeBand(size);
    const qreal surface = SteamingGlass::surface(size, pour);
    const qreal foot = 0.92 * size.height();
    int liquid = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QPointF centre(x + 0.5, y + 0.5);
        const QRgb p = image.pixel(x, y);
        if (band.contains(centre)) continue;
        const bool inLiquid = pour > 0 && glass.contains(centre) && centre.y() > surface + 1 && centre.y() < foot - 1;
        const bool clear = !glass.contains(centre) || centre.y() < surface - 1 || pour == 0;
        if (inLiquid) {
          QVERIFY2(isLiquid(p), qPrintable(QString("no liquid at %1,%2").arg(x).arg(y)));
          ++liquid;
        } else if (clear) {
          QVERIFY2(qAlpha(p) == 0, qPrintable(QString("paint outside the liquid at %1,%2").arg(x).arg(y)));
        }
      }
    }
    QCOMPARE(liquid > 0, pour > 0);
  }

  void fullGlassIsLightAtTheSurfaceAndDarkAtTheFoot() {
    const QSizeF size(132, 156);
    const QImage image = paint(size, 1);
    // For the welcome frame the surface lies at 56.16, 87.36 above the foot at 143.52.
    QCOMPARE(SteamingGlass::surface(size, 1), 56.16);
    const QRgb top = image.pixel(66, 58);
    const QRgb bottom = image.pixel(66, 140);
    QVERIFY(qAbs(qRed(top) - 0xB0) <= 6 && qAbs(qGreen(top) - 0x76) <= 6 && qAbs(qBlue(top) - 0x2F) <= 6);
    QVERIFY(qAbs(qRed(bottom) - 0x6E) <= 6 && qAbs(qGreen(bottom) - 0x41) <= 6 && qAbs(qBlue(bottom) - 0x18) <= 6);
    QCOMPARE(qAlpha(image.pixel(66, 53)), 0);
  }

  // Flat caps and mitre joins: the rim's corner comes to a point beyond the
  // path, where Qt's default bevel join would leave it clear.
  void outlineCornersAreMitred() {
    const QSizeF size(132, 156);
    const QImage image = paint(size, 0);
    // Left rim corner at (26.4, 46.8): the mitre reaches up and to the left of it.
    QVERIFY(qAlpha(image.pixel(25, 45)) > 0);
    QCOMPARE(qAlpha(image.pixel(66, 100)), 0);
  }

  void pourIsClamped() {
    SteamingGlass glass;
    glass.setPour(1.5);
    QCOMPARE(glass.pour(), 1.0);
    glass.setPour(-1);
    QCOMPARE(glass.pour(), 0.0);
  }
};

QTEST_MAIN(TestSteamingGlass)
#include "tst_steamingglass.moc"

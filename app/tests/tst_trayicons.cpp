#include "kit/ChaiGlassRenderer.h"
#include "spices/Vantor/VantorSpice.h"

#include <QImage>
#include <QTest>

#include <functional>

namespace {

// How much of a picture its glyph takes: the share of the side its ink spans
// across and down, and the share of the area it inks.
struct Cover {
  double across = 0;
  double down = 0;
  double ink = 0;
};

Cover coverOf(const QImage& image) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  double ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int a = qAlpha(image.pixel(x, y));
      ink += a / 255.0;
      if (a < 64) continue;  // the faint edge of antialiasing is not the glyph
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  const double side = image.width();
  return {(right - left + 1) / side, (bottom - top + 1) / side, ink / (side * side)};
}

using Icon = std::function<QImage(int pixels)>;

Icon icon(const QByteArray& name) {
  if (name == "glass") return [](int px) { return ChaiGlassRenderer::statusImage(0, 0, px, 1, Qt::white); };
  if (name == "steaming glass") return [](int px) { return ChaiGlassRenderer::statusImage(1, 0.4, px, 1, Qt::white); };
  if (name == "divider, collapsed") return [](int px) { return VantorSpice::dividerImage(true, px, 1, Qt::white); };
  return [](int px) { return VantorSpice::dividerImage(false, px, 1, Qt::white); };
}

}  // namespace

// Every tray icon at the sizes trays ask for: a host that is handed a large
// picture scales it down, so a glyph drawn at a fixed pixel size would shrink
// to a speck there.
class TestTrayIcons : public QObject {
  Q_OBJECT
 private slots:
  void eachGlyphKeepsItsShareOfThePicture_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("pixels");
    for (const char* name : {"glass", "steaming glass", "divider, collapsed", "divider, expanded"}) {
      for (const int px : {16, 22, 24, 32, 64}) QTest::addRow("%s at %d px", name, px) << QByteArray(name) << px;
    }
  }
  void eachGlyphKeepsItsShareOfThePicture() {
    QFETCH(QByteArray, name);
    QFETCH(int, pixels);
    const QImage image = icon(name)(pixels);
    QCOMPARE(image.size(), QSize(pixels, pixels));
    const Cover cover = coverOf(image);
    // Legible: the glyph spans a good part of the icon both ways …
    QVERIFY2(cover.across >= 0.4 && cover.across <= 0.9, qPrintable(QString::number(cover.across)));
    QVERIFY2(cover.down >= 0.4 && cover.down <= 1, qPrintable(QString::number(cover.down)));
    // … and looks the same at every size: its share is the large picture's,
    // up to what a pixel of antialiasing adds at the smallest.
    const Cover large = coverOf(icon(name)(256));
    const double slack = 1.5 / pixels + 0.02;
    QVERIFY2(std::abs(cover.across - large.across) <= slack,
             qPrintable(QStringLiteral("%1 against %2").arg(cover.across).arg(large.across)));
    QVERIFY2(std::abs(cover.down - large.down) <= slack,
             qPrintable(QStringLiteral("%1 against %2").arg(cover.down).arg(large.down)));
    QVERIFY2(cover.ink >= 0.7 * large.ink && cover.ink <= 1.4 * large.ink,
             qPrintable(QStringLiteral("%1 against %2").arg(cover.ink).arg(large.ink)));
  }

  // At twice the scale the picture has twice the pixels and the same glyph.
  void aHighDensityPictureIsTheSameGlyph() {
    const QImage one = VantorSpice::dividerImage(false, 24, 1, Qt::white);
    const QImage two = VantorSpice::dividerImage(false, 48, 2, Qt::white);
    QCOMPARE(two.size(), QSize(48, 48));
    const Cover a = coverOf(one), b = coverOf(two);
    QVERIFY(std::abs(a.across - b.across) <= 0.07);
    QVERIFY(std::abs(a.down - b.down) <= 0.07);
  }
};

QTEST_MAIN(TestTrayIcons)
#include "tst_trayicons.moc"

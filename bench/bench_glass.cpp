#include "kit/ChaiGlassRenderer.h"

#include <QTest>

// The cost of one steam frame: the tray icon is redrawn twelve times a second
// while steam shows.
class BenchGlass : public QObject {
  Q_OBJECT
 private slots:
  void statusImage() {
    QImage image;
    QBENCHMARK { image = ChaiGlassRenderer::statusImage(0.75, 1.3, 22, 1, Qt::white); }
    QVERIFY(!image.isNull());
  }
};

QTEST_GUILESS_MAIN(BenchGlass)
#include "bench_glass.moc"

#include "platform/linux/TrayStatusBar.h"

#include <QApplication>
#include <QTest>

// Against the headless desktop's tray host.
class TestTrayStatusBar : public QObject {
  Q_OBJECT
 private slots:
  void docksInTheTrayWithItsPainting() {
    TrayStatusBar bar;
    QTRY_VERIFY_WITH_TIMEOUT(bar.isAvailable(), 5000);
    auto item = bar.addItem("orvik.test");
    int painted = 0;
    item->setPainter([&painted](int px, qreal) {
      ++painted;
      QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::white);
      return image;
    });
    QVERIFY(painted >= 1);
    QTRY_VERIFY_WITH_TIMEOUT(!item->geometry().isEmpty(), 5000);
    item->setLength(StatusItem::squareLength);
    QCOMPARE(item->length(), StatusItem::squareLength);
  }
};

QTEST_MAIN(TestTrayStatusBar)
#include "tst_traystatusbar.moc"

#include "platform/fake/FakeStatusBar.h"

#include <QSignalSpy>
#include <QTest>

class TestFakeStatusBar : public QObject {
  Q_OBJECT
 private slots:
  void laysSquareItemsOutRightToLeftWhateverLengthTheyAskFor() {
    FakeStatusBar bar(50, 20);
    auto ours = bar.addItem("ours");
    auto* other = bar.addForeignItem("other", 30);
    auto* third = bar.addForeignItem("third", 20);
    QCOMPARE(bar.leftEdge(ours.get()), 30.0);
    QCOMPARE(bar.leftEdge(other), 10.0);
    QVERIFY(!bar.isOnBar(third));  // no room left on a narrow bar
    ours->setLength(90);
    QCOMPARE(ours->length(), 90.0);  // asked for, and kept
    QCOMPARE(bar.leftEdge(other), 10.0);  // but like a real tray, nothing moves
    ours.reset();
    QCOMPARE(bar.items().size(), 2);
    QCOMPARE(bar.leftEdge(other), 30.0);
    QVERIFY(bar.isOnBar(third));
  }

  void paintsAtTheBarsHeightAndReportsClicks() {
    FakeStatusBar bar(100, 20);
    auto item = bar.addItem("ours");
    item->setPainter([](int px, qreal) { return QImage(px, px, QImage::Format_ARGB32); });
    QCOMPARE(bar.image(item.get()).size(), QSize(20, 20));
    QSignalSpy spy(item.get(), &StatusItem::clicked);
    bar.click(item.get(), StatusItem::Click::Right);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<StatusItem::Click>(), StatusItem::Click::Right);
  }

  void aNewForegroundRedrawsEveryItem() {
    FakeStatusBar bar(100, 20);
    auto item = bar.addItem("ours");
    item->setPainter([&item](int px, qreal) {
      QImage image(px, px, QImage::Format_ARGB32);
      image.fill(item->foreground());
      return image;
    });
    bar.setForeground(QColor(0x22, 0x22, 0x22));
    QCOMPARE(item->foreground(), QColor(0x22, 0x22, 0x22));
    QCOMPARE(bar.image(item.get()).pixelColor(0, 0), QColor(0x22, 0x22, 0x22));
  }
};

QTEST_MAIN(TestFakeStatusBar)
#include "tst_fakestatusbar.moc"

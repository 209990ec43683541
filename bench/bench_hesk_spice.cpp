#include "kit/testing/ManualClock.h"
#include "kit/Gauges.h"
#include "spices/Hesk/HeskSpice.h"
#include "spices/Hesk/testing/FakeBatterySource.h"

#include <QImage>
#include <QPainter>
#include <QTest>

// What the battery watch costs beyond its reading, every 30 seconds while it
// steeps: one sample with two hours of history kept (the model's part, and
// the history the views read), and one repaint of the two-hour trace.
class BenchHeskSpice : public QObject {
  Q_OBJECT
 private slots:
  void sampleWithAFullHistory() {
    ManualClock clock;
    const Context context{&clock, nullptr, nullptr, {}};
    auto source = std::make_unique<FakeBatterySource>();
    FakeBatterySource* fake = source.get();
    Charge c;
    c.percent = 0.5;
    fake->script(c);
    HeskSpice spice(context, std::move(source));
    // The reading itself runs on the worker; what the main thread does with
    // it is the sample's cost here.
    const auto sample = [&] {
      clock.advance(seconds(30));
      QVERIFY(QTest::qWaitFor([&] { return !spice.isSampling(); }));
    };
    spice.steep();
    for (int i = 0; i < HeskSpice::historyLength; ++i) sample();
    QVariantList seen;
    QBENCHMARK {
      sample();
      seen = spice.historyList();
    }
    QCOMPARE(seen.size(), HeskSpice::historyLength);
  }

  void paintTheTrace() {
    QList<qreal> history;
    for (int i = 0; i < HeskSpice::historyLength; ++i) history.append(1 - i / 400.0);
    LineTrace canvas;
    canvas.setCapacity(HeskSpice::historyLength);
    canvas.setRise(0.92);
    canvas.setSize({611, 66});
    canvas.setColor(QColor(0xC9, 0x8A, 0x2E));
    QImage image(611, 66, QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
      canvas.setValues(history);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      canvas.paint(&painter);
    }
  }
};

QTEST_MAIN(BenchHeskSpice)
#include "bench_hesk_spice.moc"

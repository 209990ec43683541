#include "kit/testing/ManualClock.h"
#include "platform/fake/FakeFiles.h"
#include "spices/Drummet/DrummetSpice.h"
#include "spices/Drummet/testing/FakeScanSource.h"

#include <QSignalSpy>
#include <QTest>

// What a click costs in the clean-up's panel once a scan has found `count`
// things: a choice flipped, followed by the list model and every figure the
// views read again (the findings, the totals, the chosen size).
class BenchDrummetSpice : public QObject {
  Q_OBJECT
 private slots:
  void toggle_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("200 findings") << 200;
    QTest::newRow("5000 findings") << 5000;
  }
  void toggle() {
    QFETCH(int, count);
    ManualClock clock;
    FakeFiles files;
    auto made = std::make_unique<FakeScanSource>();
    FakeScanSource* source = made.get();
    DrummetSpice spice(Context{&clock, nullptr, nullptr, Desktop{.files = &files}}, std::move(made));
    QList<Finding> found;
    for (int i = 0; i < count; ++i) {
      const auto kind = Finding::allKinds()[i % 3];
      found << Finding(kind, Files::Item{"/home/tea/item-" + QByteArray::number(i), "/home/tea"},
                       qint64(count - i) * 1000000, QStringLiteral("In Downloads"));
    }
    source->script(found);
    source->finish(0);
    QSignalSpy delivered(&spice, &DrummetSpice::findingsChanged);
    spice.scan();
    QVERIFY(delivered.wait(5000));
    double figures = 0;
    connect(&spice, &DrummetSpice::findingsChanged, [&] {
      figures += spice.findingsModel()->count() + spice.totalMap().size() + spice.selectedBytes() + spice.totalBytes();
    });
    const Finding middle = spice.findings()[count / 2];
    QBENCHMARK {
      spice.toggle(middle);
    }
    QVERIFY(figures > 0);
    QCOMPARE(spice.shownModel()->count(), count);
  }
};

QTEST_GUILESS_MAIN(BenchDrummetSpice)
#include "bench_drummet_spice.moc"

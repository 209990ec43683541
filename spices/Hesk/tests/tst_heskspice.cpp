#include "spices/Hesk/BatteryReader.h"
#include "spices/Hesk/tests/ChargeText.h"
#include "spices/Hesk/tests/HeskFixture.h"

#include <QSignalSpy>
#include <QTest>

class TestHeskSpice : public QObject {
  Q_OBJECT
 private slots:
  // The scripted source must hand the reader the very reading it was given,
  // or the tests below would vouch for nothing.
  void scriptedReadingsComeBackAsGiven_data() {
    QTest::addColumn<Charge>("reading");
    QTest::newRow("discharging") << HeskFixture::at(0.57);
    QTest::newRow("charging, plugged in, warm")
        << changed(HeskFixture::at(0.149), [](Charge& c) {
             c.isCharging = true;
             c.isPluggedIn = true;
             c.minutesRemaining = 45;
             c.temperature = 30.46;
           });
    QTest::newRow("on mains with an adapter")
        << changed(HeskFixture::at(1), [](Charge& c) {
             c.isPluggedIn = true;
             c.adapterWatts = 96;
             c.amperage = 0;
           });
    QTest::newRow("failed") << changed(HeskFixture::at(0.2), [](Charge& c) { c.condition = "Service Recommended"; });
    QTest::newRow("another condition") << changed(HeskFixture::at(0.2), [](Charge& c) { c.condition = "Poor"; });
  }
  void scriptedReadingsComeBackAsGiven() {
    QFETCH(Charge, reading);
    FakeBatterySource source;
    source.script(reading);
    QCOMPARE(BatteryReader(source).read(), std::optional(reading));
    source.script(std::nullopt);
    QCOMPARE(BatteryReader(source).read(), std::optional<Charge>());
  }

  // Any value of ORVIK_DEMO, the empty one too, means a reading a second.
  void steepReadsAtOnceThenEveryInterval_data() {
    QTest::addColumn<QVariant>("demo");  // invalid: not set
    QTest::addColumn<double>("interval");
    QTest::newRow("no demo") << QVariant() << 30.0;
    QTest::newRow("ORVIK_DEMO empty") << QVariant(QString("")) << 1.0;
    QTest::newRow("ORVIK_DEMO=1") << QVariant(QString("1")) << 1.0;
  }
  void steepReadsAtOnceThenEveryInterval() {
    QFETCH(QVariant, demo);
    QFETCH(double, interval);
    HeskFixture f;
    if (demo.isValid()) f.environment.set("ORVIK_DEMO", demo.toString());
    QCOMPARE(f.reads(), 0);
    f.spice.steep();
    QVERIFY(f.spice.isSampling());
    QVERIFY(f.settle());
    QCOMPARE(f.reads(), 1);
    QCOMPARE(f.spice.history().size(), 1);
    QCOMPARE(f.spice.charge(), std::optional(HeskFixture::at(0.5)));
    QCOMPARE(f.clock.pending(), 1);
    f.clock.advance(seconds(interval - 0.001));
    QVERIFY(!f.spice.isSampling());
    f.clock.advance(seconds(0.001));
    QVERIFY(f.spice.isSampling());
    QVERIFY(f.settle());
    QCOMPARE(f.reads(), 2);
    QCOMPARE(f.spice.history().size(), 2);
  }

  void aSecondSteepTakesNoSampleAndNoTimer() {
    HeskFixture f;
    f.steep();
    f.spice.steep();
    QVERIFY(!f.spice.isSampling());
    QCOMPARE(f.reads(), 1);
    QCOMPARE(f.clock.pending(), 1);
    f.tick();
    QCOMPARE(f.reads(), 2);
  }

  // The environment is asked again at every steep.
  void restDropsTheReadingsAndTheNextSteepStartsAfresh() {
    HeskFixture f;
    f.steep();
    f.tick();
    QSignalSpy charge(&f.spice, &HeskSpice::chargeChanged);
    QSignalSpy history(&f.spice, &HeskSpice::historyChanged);
    f.spice.rest();
    QCOMPARE(f.clock.pending(), 0);
    QVERIFY(f.spice.history().isEmpty());
    QCOMPARE(f.spice.charge(), std::optional<Charge>());
    QCOMPARE(charge.count(), 1);
    QCOMPARE(history.count(), 1);
    f.clock.advance(seconds(60));
    QVERIFY(!f.spice.isSampling());
    QCOMPARE(f.reads(), 2);

    f.environment.set("ORVIK_DEMO", "");
    f.steep();
    QCOMPARE(f.reads(), 3);
    QCOMPARE(f.spice.history().size(), 1);
    f.clock.advance(seconds(1));
    QVERIFY(f.settle());
    QCOMPARE(f.spice.history().size(), 2);
  }

  void theHistoryKeepsTheLast240Readings() {
    HeskFixture f;
    f.script(HeskFixture::at(0.001));
    f.steep();
    for (int n = 2; n <= 241; ++n) {
      f.script(HeskFixture::at(n / 1000.0));
      f.tick();
      QCOMPARE(f.spice.history().size(), std::min(n, HeskSpice::historyLength));
    }
    const QList<Charge>& history = f.spice.history();
    QCOMPARE(history.first().percent, 0.002);  // the former second
    QCOMPARE(history.last().percent, 0.241);
    QCOMPARE(history.last(), *f.spice.charge());
    QCOMPARE(f.spice.historyList().size(), HeskSpice::historyLength);
    QCOMPARE(f.spice.historyList().last().value<Charge>(), history.last());
  }

  void anEqualReadingIsStoredButNotAnnounced() {
    HeskFixture f;
    f.steep();
    QSignalSpy charge(&f.spice, &HeskSpice::chargeChanged);
    QSignalSpy history(&f.spice, &HeskSpice::historyChanged);
    QSignalSpy battery(&f.spice, &HeskSpice::hasBatteryChanged);
    f.tick();
    QCOMPARE(charge.count(), 0);
    QCOMPARE(history.count(), 1);
    QCOMPARE(battery.count(), 0);
    QCOMPARE(f.spice.history().size(), 2);
    // A reading that differs in its temperature alone is news.
    f.script(changed(HeskFixture::at(0.5), [](Charge& c) { c.temperature = 30.5; }));
    f.tick();
    QCOMPARE(charge.count(), 1);
    QCOMPARE(f.spice.charge()->temperature, 30.5);
  }

  void aFailedSampleKeepsTheLastReadingAndTheHistory() {
    HeskFixture f;
    f.script(HeskFixture::at(0.6));
    f.steep();
    f.script(HeskFixture::at(0.59));
    f.tick();
    QSignalSpy charge(&f.spice, &HeskSpice::chargeChanged);
    QSignalSpy history(&f.spice, &HeskSpice::historyChanged);
    QSignalSpy battery(&f.spice, &HeskSpice::hasBatteryChanged);
    f.script(std::nullopt);
    f.tick();
    QVERIFY(!f.spice.hasBattery());
    QCOMPARE(battery.count(), 1);
    QCOMPARE(f.spice.charge(), std::optional(HeskFixture::at(0.59)));
    QCOMPARE(f.spice.history().size(), 2);
    QCOMPARE(charge.count(), 0);
    QCOMPARE(history.count(), 0);
    f.tick();
    QCOMPARE(battery.count(), 1);

    f.script(HeskFixture::at(0.58));
    f.tick();
    QVERIFY(f.spice.hasBattery());
    QCOMPARE(battery.count(), 2);
    QCOMPARE(f.spice.history().size(), 3);
    QCOMPARE(f.spice.history().last().percent, 0.58);
  }

  void restWhenNeverSteepedAnnouncesTheHistoryOnly() {
    HeskFixture f;
    QSignalSpy charge(&f.spice, &HeskSpice::chargeChanged);
    QSignalSpy history(&f.spice, &HeskSpice::historyChanged);
    f.spice.rest();
    QCOMPARE(history.count(), 1);
    QCOMPARE(charge.count(), 0);
    QCOMPARE(f.spice.charge(), std::optional<Charge>());
    QCOMPARE(f.clock.pending(), 0);
    QCOMPARE(f.reads(), 0);
    QVERIFY(f.spice.hasBattery());
  }

  void noBatteryOutlastsARestUntilTheNextSample() {
    HeskFixture f;
    f.script(std::nullopt);
    f.steep();
    QVERIFY(!f.spice.hasBattery());
    QCOMPARE(f.spice.charge(), std::optional<Charge>());
    QVERIFY(f.spice.history().isEmpty());
    f.spice.rest();
    QVERIFY(!f.spice.hasBattery());
    f.script(HeskFixture::at(0.5));
    f.steep();
    QVERIFY(f.spice.hasBattery());
    QCOMPARE(f.spice.history().size(), 1);
  }

  void theViewsSeeTheChargeAsUndefinedUntilTheFirstReading() {
    HeskFixture f;
    QVERIFY(!f.spice.chargeValue().isValid());
    f.steep();
    QCOMPARE(f.spice.chargeValue().value<Charge>(), HeskFixture::at(0.5));
    f.spice.rest();
    QVERIFY(!f.spice.chargeValue().isValid());
  }

  // A slow battery holds up neither the steep nor the main thread: the
  // reading is out while the spice goes on, and a sample due meanwhile is
  // skipped rather than queued behind it.
  void aSampleDueWhileOneIsOutIsSkipped() {
    HeskFixture f;
    f.source->hold();
    f.spice.steep();
    QVERIFY(f.heldReading());
    QVERIFY(f.spice.isSampling());
    QCOMPARE(f.spice.charge(), std::optional<Charge>());
    f.clock.advance(seconds(30));
    f.clock.advance(seconds(30));
    f.source->release();
    QVERIFY(f.settle());
    QCOMPARE(f.reads(), 1);
    QCOMPARE(f.spice.history().size(), 1);
    QCOMPARE(f.spice.charge(), std::optional(HeskFixture::at(0.5)));
    f.tick();
    QCOMPARE(f.reads(), 2);
    QCOMPARE(f.spice.history().size(), 2);
  }

  // A reading taken before a rest is not the next steeping's: it is dropped,
  // and a steep made while it was out gets its own first reading.
  void aReadingOutAcrossARestIsDropped_data() {
    QTest::addColumn<bool>("steepAgain");
    QTest::newRow("resting still") << false;
    QTest::newRow("steeping again") << true;
  }
  void aReadingOutAcrossARestIsDropped() {
    QFETCH(bool, steepAgain);
    HeskFixture f;
    f.source->hold();
    f.spice.steep();
    QVERIFY(f.heldReading());
    f.spice.rest();
    if (steepAgain) f.spice.steep();
    QSignalSpy charge(&f.spice, &HeskSpice::chargeChanged);
    QSignalSpy history(&f.spice, &HeskSpice::historyChanged);
    f.source->release();
    QVERIFY(f.settle());
    QCOMPARE(f.reads(), steepAgain ? 2 : 1);
    QCOMPARE(f.spice.history().size(), steepAgain ? 1 : 0);
    QCOMPARE(charge.count(), steepAgain ? 1 : 0);
    QCOMPARE(history.count(), steepAgain ? 1 : 0);
  }

  // Quitting stops the reading that is out, and nothing comes of it.
  void quittingStopsTheReadingThatIsOut() {
    HeskFixture f;
    f.source->hold();
    f.spice.steep();
    QVERIFY(f.heldReading());
    f.quitting.request_stop();
    QTRY_COMPARE(f.source->held(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(f.spice.charge(), std::optional<Charge>());
    QVERIFY(f.spice.history().isEmpty());
  }

  // The spice going away does not wait for a reading that would never end.
  void goingAwayStopsTheReadingThatIsOut() {
    ManualClock clock;
    const Context context{&clock, nullptr, nullptr, {}};
    auto made = std::make_unique<FakeBatterySource>();
    FakeBatterySource& source = *made;
    source.hold();
    auto spice = std::make_unique<HeskSpice>(context, std::move(made));
    spice->steep();
    QVERIFY(QTest::qWaitFor([&] { return source.held() == 1; }, 10000));
    spice.reset();
    QCoreApplication::processEvents();
  }

  void whoItIs() {
    HeskFixture f;
    QCOMPARE(f.spice.id(), QString("hesk"));
    QCOMPARE(f.spice.name(), QString("Hesk"));
    QCOMPARE(f.spice.role(), QString("Battery & Power"));
    QCOMPARE(f.spice.wave(), Wave::Two);
    QVERIFY(!f.spice.steepsByDefault());
    QCOMPARE(f.spice.accent(), QColor(0xC9, 0x8A, 0x2E));
    QCOMPARE(f.spice.dashboard().toString(), QString("qrc:/qt/qml/Orvik/Hesk/HeskPanel.qml"));
    QCOMPARE(f.spice.menuSection().toString(), QString("qrc:/qt/qml/Orvik/Hesk/HeskMenuSection.qml"));
  }
};

QTEST_GUILESS_MAIN(TestHeskSpice)
#include "tst_heskspice.moc"

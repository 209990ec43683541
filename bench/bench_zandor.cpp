#include "kit/testing/ManualClock.h"
#include "spices/Zandor/ZandorSpice.h"
#include "spices/Zandor/linux/PulseAudioObjects.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// What the sound switcher costs the main thread on the real sound server:
// one refresh of the spice (the four calls for every device, then the
// default output's volume and mute) and one switch of the default output
// (the write and the refresh after it), and the same switch timed until the
// server's own change event has come back. Run in a desktop by
// bench/zandor-sound.sh, which sets pactl beside it.
class BenchZandor : public QObject {
  Q_OBJECT

  ManualClock clock_;  // no ticks of its own while measuring
  Context context_{&clock_, nullptr, nullptr, {}};
  std::unique_ptr<PulseAudioObjects> made_ = std::make_unique<PulseAudioObjects>(ORVIK_SOUND_SERVER);
  PulseAudioObjects* objects_ = made_.get();  // the spice's
  ZandorSpice spice_{context_, std::move(made_)};

  AudioDevice output(const QString& name) const {
    for (const AudioDevice& d : spice_.outputs()) {
      if (d.name == name) return d;
    }
    return {};
  }

 private slots:
  void initTestCase() {
    spice_.steep();
    QTRY_VERIFY_WITH_TIMEOUT(output("Built-in Speakers").id != 0, 10000);
    QVERIFY(output("USB Headphones").id != 0);
  }
  void cleanupTestCase() {
    spice_.use(output("Built-in Speakers"));
    spice_.rest();
  }

  void refresh() {
    QBENCHMARK { spice_.refresh(); }
    QVERIFY(spice_.outputs().size() >= 2);
    QVERIFY(spice_.volume().has_value());
  }

  void switchDefault() {
    const AudioDevice speakers = output("Built-in Speakers");
    const AudioDevice headphones = output("USB Headphones");
    bool toHeadphones = false;
    QBENCHMARK {
      toHeadphones = !toHeadphones;
      spice_.use(toHeadphones ? headphones : speakers);
    }
    QCOMPARE(spice_.currentOutput()->id, (toHeadphones ? headphones : speakers).id);
  }

  // What pactl's time is to be held against: the request sent, until the
  // server's event that something changed is back in this program (the
  // backend's picture shows the new default at once). The median of 200,
  // each begun once no notice of the last one is on its way.
  void switchDefaultUntilTheServerSays() {
    const AudioDevice speakers = output("Built-in Speakers");
    const AudioDevice headphones = output("USB Headphones");
    QSignalSpy told(objects_, &AudioObjects::changed);
    QList<qint64> times;
    for (int i = 0; i < 200; ++i) {
      while (told.wait(20)) {}
      QElapsedTimer clock;
      clock.start();
      spice_.use(i % 2 ? speakers : headphones);
      QVERIFY(told.wait(2000));
      times << clock.nsecsElapsed();
    }
    std::sort(times.begin(), times.end());
    qInfo("until told: %.0f µs", times[times.size() / 2] / 1e3);
  }
};

QTEST_GUILESS_MAIN(BenchZandor)
#include "bench_zandor.moc"

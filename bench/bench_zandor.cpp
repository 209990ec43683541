#include "kit/testing/ManualClock.h"
#include "spices/Zandor/ZandorSpice.h"
#include "spices/Zandor/linux/PulseAudioObjects.h"

#include <QTest>

// What the sound switcher costs the main thread on the real sound server:
// one refresh of the spice (the four calls for every device, then the
// default output's volume and mute) and one switch of the default output
// (the write and the refresh after it). Run in a desktop by
// bench/zandor-sound.sh, which sets pactl beside it.
class BenchZandor : public QObject {
  Q_OBJECT

  ManualClock clock_;  // no ticks of its own while measuring
  Context context_{&clock_, nullptr, nullptr, {}};
  ZandorSpice spice_{context_, std::make_unique<PulseAudioObjects>()};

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
};

QTEST_GUILESS_MAIN(BenchZandor)
#include "bench_zandor.moc"

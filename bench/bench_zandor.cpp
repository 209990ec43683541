#include "spices/Zandor/Audio.h"
#include "spices/Zandor/linux/PulseAudioObjects.h"

#include <QTest>

// What the sound switcher costs the main thread on the real sound server:
// one refresh (the device list, then the default output's volume and mute)
// and one switch of the default output. Run in a desktop by
// bench/zandor-sound.sh, which sets pactl beside it.
class BenchZandor : public QObject {
  Q_OBJECT

  PulseAudioObjects objects_;
  Audio audio_{objects_};

  AudioDevice output(const QString& name) const {
    for (const AudioDevice& d : audio_.devices()) {
      if (!d.isInput && d.name == name) return d;
    }
    return {};
  }

 private slots:
  void initTestCase() {
    objects_.start();
    QTRY_VERIFY_WITH_TIMEOUT(objects_.isConnected(), 10000);
    QVERIFY(output("Built-in Speakers").id != 0);
    QVERIFY(output("USB Headphones").id != 0);
  }
  void cleanupTestCase() {
    audio_.setDefault(output("Built-in Speakers"));
    objects_.stop();
  }

  void refresh() {
    qsizetype listed = 0;
    QBENCHMARK {
      const QList<AudioDevice> devices = audio_.devices();
      for (const AudioDevice& d : devices) {
        if (d.isInput || !d.isDefault) continue;
        audio_.volume(d.id);
        audio_.isMuted(d.id);
      }
      listed = devices.size();
    }
    QVERIFY(listed >= 2);
  }

  void switchDefault() {
    const AudioDevice speakers = output("Built-in Speakers");
    const AudioDevice headphones = output("USB Headphones");
    bool toHeadphones = false;
    bool accepted = true;
    QBENCHMARK {
      toHeadphones = !toHeadphones;
      accepted = audio_.setDefault(toHeadphones ? headphones : speakers) && accepted;
    }
    QVERIFY(accepted);
  }
};

QTEST_GUILESS_MAIN(BenchZandor)
#include "bench_zandor.moc"

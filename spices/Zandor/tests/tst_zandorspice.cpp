#include "spices/Zandor/testing/ZandorFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

namespace {

constexpr auto output = AudioAddress::output;
constexpr quint32 speakers = ZandorFixture::speakers;
constexpr quint32 headset = ZandorFixture::headset;
using Fixture = ZandorFixture;

}  // namespace

class TestZandorSpice : public QObject {
  Q_OBJECT
 private slots:
  void steepReadsAtOnceThenEveryTwoSeconds() {
    Fixture f;
    QVERIFY(!f.objects.isStarted());
    QCOMPARE(f.clock.pending(), 0);
    f.spice.steep();
    QVERIFY(f.objects.isStarted());
    QCOMPARE(Fixture::marks(f.spice.outputs()), (QStringList{"10*", "11"}));
    QCOMPARE(Fixture::marks(f.spice.inputs()), (QStringList{"11", "12*"}));
    QCOMPARE(f.spice.currentOutput()->id, speakers);
    QCOMPARE(f.spice.volume(), std::optional<float>(0.5f));
    QVERIFY(!f.spice.muted());

    // Changed elsewhere: seen at the next tick, not before.
    f.objects.setDefault(false, headset);
    f.setDeviceVolume(headset, 0.8f);
    f.setDeviceMute(headset, 1);
    f.clock.advance(seconds(1.999));
    QCOMPARE(f.spice.currentOutput()->id, speakers);
    f.clock.advance(seconds(0.001));
    QCOMPARE(Fixture::marks(f.spice.outputs()), (QStringList{"10", "11*"}));
    QCOMPARE(f.spice.volume(), std::optional<float>(0.8f));
    QVERIFY(f.spice.muted());

    // Nothing new: nobody is told.
    QSignalSpy outputs(&f.spice, &ZandorSpice::outputsChanged);
    QSignalSpy inputs(&f.spice, &ZandorSpice::inputsChanged);
    QSignalSpy volume(&f.spice, &ZandorSpice::volumeChanged);
    QSignalSpy muted(&f.spice, &ZandorSpice::mutedChanged);
    f.tick();
    QCOMPARE(outputs.size() + inputs.size() + volume.size() + muted.size(), 0);
  }

  void steepTwiceKeepsOneTimerAndRefreshesTwice() {
    Fixture f;
    f.spice.steep();
    f.setDeviceVolume(speakers, 0.3f);
    f.spice.steep();
    QCOMPARE(f.spice.volume(), std::optional<float>(0.3f));
    QCOMPARE(f.clock.pending(), 1);
  }

  void rest_data() {
    QTest::addColumn<bool>("steeped");
    QTest::newRow("after steeping") << true;
    QTest::newRow("with nothing steeping, the lists already empty") << false;
  }
  void rest() {
    QFETCH(bool, steeped);
    Fixture f;
    f.setDeviceMute(speakers, 1);
    if (steeped) f.spice.steep();
    QSignalSpy outputs(&f.spice, &ZandorSpice::outputsChanged);
    QSignalSpy inputs(&f.spice, &ZandorSpice::inputsChanged);
    f.spice.rest();
    QCOMPARE(outputs.size(), 1);
    QCOMPARE(inputs.size(), 1);
    QVERIFY(f.spice.outputs().isEmpty());
    QVERIFY(f.spice.inputs().isEmpty());
    QCOMPARE(f.spice.volume(), std::nullopt);
    QCOMPARE(f.spice.muted(), steeped);  // kept
    QCOMPARE(f.clock.pending(), 0);
    QVERIFY(!f.objects.isStarted());
    QCOMPARE(f.deviceMute(speakers), 1u);  // the system keeps its state

    // Resting, neither time nor the sound system's notices read anything.
    emit f.objects.changed();
    f.clock.advance(seconds(10));
    QVERIFY(f.spice.outputs().isEmpty());
    QCOMPARE(outputs.size(), 1);
  }

  void steepAfterRestReplacesTheKeptMute() {
    Fixture f;
    f.setDeviceMute(speakers, 1);
    f.spice.steep();
    f.spice.rest();
    QVERIFY(f.spice.muted());
    f.setDeviceMute(speakers, 0);
    f.spice.steep();
    QVERIFY(!f.spice.muted());
  }

  // Without a default output, or with one that has no channels left, there is
  // no current output: no volume and not muted, whatever came before.
  void refreshWithoutACurrentOutput_data() {
    QTest::addColumn<bool>("noChannels");
    QTest::newRow("no default output") << false;
    QTest::newRow("the default lost its channels") << true;
  }
  void refreshWithoutACurrentOutput() {
    QFETCH(bool, noChannels);
    Fixture f;
    f.setDeviceMute(speakers, 1);
    f.spice.steep();
    QVERIFY(f.spice.muted());
    if (noChannels)
      f.objects.setBufferList(speakers, AudioProperty::output, 1, {0});
    else
      f.objects.setDefault(false, AudioObject::none);
    f.tick();
    QCOMPARE(f.spice.currentOutput(), std::nullopt);
    QCOMPARE(f.spice.volume(), std::nullopt);
    QVERIFY(!f.spice.muted());
  }

  // The device takes the value clamped; the spice shows it as given until the
  // next refresh reads the device, whatever the device says meanwhile.
  void setVolume_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("written");
    QTest::newRow("1.5") << 1.5f << 1.0f;
    QTest::newRow("-0.2") << -0.2f << 0.0f;
    QTest::newRow("0.25") << 0.25f << 0.25f;
  }
  void setVolume() {
    QFETCH(float, value);
    QFETCH(float, written);
    Fixture f;
    f.spice.steep();
    QSignalSpy volume(&f.spice, &ZandorSpice::volumeChanged);
    f.spice.setVolume(value);
    QCOMPARE(f.objects.storedVolume(speakers), std::optional<float>(written));
    QCOMPARE(f.spice.volume(), std::optional<float>(value));
    QCOMPARE(volume.size(), 1);
    QCoreApplication::processEvents();  // the sound system's notice of the write
    f.clock.advance(seconds(1.9));
    QCOMPARE(f.spice.volume(), std::optional<float>(value));
    f.clock.advance(seconds(0.1));
    QCOMPARE(f.spice.volume(), std::optional<float>(written));
  }

  void toggleMute() {
    Fixture f;
    f.spice.steep();
    QSignalSpy muted(&f.spice, &ZandorSpice::mutedChanged);
    f.spice.toggleMute();
    QVERIFY(f.spice.muted());
    QCOMPARE(f.deviceMute(speakers), 1u);
    f.spice.toggleMute();
    QVERIFY(!f.spice.muted());
    QCOMPARE(f.deviceMute(speakers), 0u);
    QCOMPARE(muted.size(), 2);
  }

  // A device without a mute control: the spice flips anyway, and the next
  // refresh puts it back.
  void toggleMuteWithoutAMuteControl() {
    Fixture f;
    f.objects.remove(speakers, output(AudioProperty::mute));
    f.spice.steep();
    f.spice.toggleMute();
    QVERIFY(f.spice.muted());
    QVERIFY(f.objects.writes.isEmpty());
    f.tick();
    QVERIFY(!f.spice.muted());
  }

  void withoutACurrentOutputVolumeAndMuteChangeNothing() {
    Fixture f;
    f.objects.setDefault(false, AudioObject::none);
    f.spice.steep();
    QSignalSpy volume(&f.spice, &ZandorSpice::volumeChanged);
    QSignalSpy muted(&f.spice, &ZandorSpice::mutedChanged);
    f.spice.setVolume(0.7f);
    f.spice.toggleMute();
    QVERIFY(f.objects.writes.isEmpty());
    QCOMPARE(f.spice.volume(), std::nullopt);
    QVERIFY(!f.spice.muted());
    QCOMPARE(volume.size() + muted.size(), 0);
  }

  void useAnInputChangesOnlyTheInput() {
    Fixture f;
    f.spice.steep();
    f.spice.use(f.spice.inputs().first());  // the headset's input
    QCOMPARE(f.objects.writes.size(), 1);
    QCOMPARE(f.objects.writes[0].address, AudioAddress::global(AudioProperty::defaultInput));
    QCOMPARE(Fixture::marks(f.spice.inputs()), (QStringList{"11*", "12"}));  // refreshed at once
    QCOMPARE(Fixture::marks(f.spice.outputs()), (QStringList{"10*", "11"}));
  }

  void useAnOutputMovesTheVolumeAndMuteToIt() {
    Fixture f;
    f.setDeviceVolume(headset, 0.9f);
    f.setDeviceMute(headset, 1);
    f.spice.steep();
    f.spice.use(f.spice.outputs()[1]);
    QCOMPARE(f.spice.currentOutput()->id, headset);
    QCOMPARE(f.spice.volume(), std::optional<float>(0.9f));
    QVERIFY(f.spice.muted());
    QCOMPARE(Fixture::marks(f.spice.inputs()), (QStringList{"11", "12*"}));
  }

  // use() does not check: a refused change shows as no change.
  void useRefusedShowsWhatTheSystemReports() {
    Fixture f;
    f.spice.steep();
    f.objects.property(AudioObject::system, AudioAddress::global(AudioProperty::defaultOutput)).writeStatus =
        AudioStatus::refused;
    f.spice.use(f.spice.outputs()[1]);
    QCOMPARE(f.spice.currentOutput()->id, speakers);
  }

  void aTwoWayDefaultIsMarkedInBothLists() {
    Fixture f;
    f.objects.setDefault(false, headset);
    f.objects.setDefault(true, headset);
    f.spice.steep();
    QCOMPARE(Fixture::marks(f.spice.outputs()), (QStringList{"10", "11*"}));
    QCOMPARE(Fixture::marks(f.spice.inputs()), (QStringList{"11*", "12"}));
    QCOMPARE(f.spice.currentOutput()->name, QString("Headset"));
  }

  // A sound server answers only after it was started: while the lists are
  // empty its notice refreshes at once; once they show devices, only the ticks do.
  void aNoticeFillsEmptyListsAtOnce() {
    Fixture f;
    auto& list = f.objects.property(AudioObject::system, AudioAddress::global(AudioProperty::devices)).bytes;
    const QByteArray all = list;
    list.clear();
    f.spice.steep();
    QVERIFY(f.spice.outputs().isEmpty());
    list = all;
    emit f.objects.changed();
    QCOMPARE(Fixture::marks(f.spice.outputs()), (QStringList{"10*", "11"}));

    f.setDeviceVolume(speakers, 0.2f);
    emit f.objects.changed();
    QCOMPARE(f.spice.volume(), std::optional<float>(0.5f));
    f.tick();
    QCOMPARE(f.spice.volume(), std::optional<float>(0.2f));
  }

  void withNoSoundSystemTheListsAreEmpty() {
    Fixture f;
    f.spice.steep();
    f.objects.stop();  // the server went away
    f.tick();
    QVERIFY(f.spice.outputs().isEmpty());
    QVERIFY(f.spice.inputs().isEmpty());
    QCOMPARE(f.spice.volume(), std::nullopt);
    f.spice.setVolume(0.5f);
    f.spice.toggleMute();
    QVERIFY(f.objects.writes.isEmpty());
    f.objects.start();  // and came back
    f.tick();
    QCOMPARE(f.spice.outputs().size(), 2);
  }

  // Said by the sound system before the first steep, or while the spice
  // steeps: shown while it steeps, each time, and not while it rests.
  void anUnreachableSoundSystemIsSaidWhileSteeping_data() {
    QTest::addColumn<bool>("saidBeforeSteeping");
    QTest::newRow("said while steeping") << false;
    QTest::newRow("said before the first steep") << true;
  }
  void anUnreachableSoundSystemIsSaidWhileSteeping() {
    QFETCH(bool, saidBeforeSteeping);
    Fixture f;
    QSignalSpy told(&f.spice, &ZandorSpice::unavailableChanged);
    const QString reason = "Cannot load library orvik-soundserver.so";
    if (saidBeforeSteeping) emit f.objects.unavailable(reason);
    QCOMPARE(f.spice.unavailable(), QString());
    f.spice.steep();
    if (!saidBeforeSteeping) emit f.objects.unavailable(reason);
    QCOMPARE(f.spice.unavailable(),
             "Sound devices cannot be shown: the sound server's library could not be loaded (" + reason + ").");
    QCOMPARE(told.size(), 1);
    f.spice.rest();
    QCOMPARE(f.spice.unavailable(), QString());
    f.spice.steep();
    QVERIFY(f.spice.unavailable().contains(reason));
    QCOMPARE(told.size(), 3);
  }
};

QTEST_GUILESS_MAIN(TestZandorSpice)
#include "tst_zandorspice.moc"

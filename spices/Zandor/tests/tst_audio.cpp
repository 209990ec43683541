#include "spices/Zandor/Audio.h"
#include "spices/Zandor/VolumePercent.h"
#include "spices/Zandor/testing/FakeAudioObjects.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Setup = std::function<void(FakeAudioObjects&)>;

constexpr auto global = AudioAddress::global;
constexpr auto output = AudioAddress::output;
constexpr AudioAddress config(quint32 scope) { return {AudioProperty::streamConfiguration, scope, 0}; }
const quint32 usb = fourCC("usb ");
const quint32 builtIn = fourCC("bltn");
const float notANumber = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

// One line per entry: "<id> <name> out|in <transport>", and " *" when default.
QStringList lines(const QList<AudioDevice>& devices) {
  QStringList out;
  for (const AudioDevice& d : devices) {
    out << QStringLiteral("%1 %2 %3 %4%5")
               .arg(d.id)
               .arg(d.name, d.isInput ? "in" : "out", d.transport, d.isDefault ? " *" : "");
  }
  return out;
}

// A started fake and the layer over it.
struct AudioFixture {
  FakeAudioObjects objects;
  Audio audio{objects};
  AudioFixture() { objects.start(); }
  // The value of the last write that reached the sound system.
  template <class T>
  T written() const {
    T value{};
    const QByteArray& bytes = objects.writes.last().bytes;
    if (bytes.size() == sizeof value) std::memcpy(&value, bytes.constData(), sizeof value);
    return value;
  }
};

}  // namespace

Q_DECLARE_METATYPE(Setup)

class TestAudio : public QObject {
  Q_OBJECT
 private slots:
  void devices_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("expected");

    // Speakers (10, out) and a headset (11, out and in) unless a row says otherwise.
    const auto two = [](FakeAudioObjects& o) {
      o.addDevice(10, "Speakers", builtIn, 2, 0);
      o.addDevice(11, "Headset", usb, 2, 1);
    };
    const auto with = [two](std::function<void(FakeAudioObjects&)> more) {
      return Setup([two, more](FakeAudioObjects& o) {
        two(o);
        more(o);
      });
    };
    const QStringList bothUndefaulted{"10 Speakers out Built in", "11 Headset out USB", "11 Headset in USB"};

    QTest::newRow("a two-way device gives its output, then its input; each default per direction")
        << with([](FakeAudioObjects& o) {
             o.setDefault(false, 10);
             o.setDefault(true, 11);
           })
        << QStringList{"10 Speakers out Built in *", "11 Headset out USB", "11 Headset in USB *"};
    QTest::newRow("a two-way device that is both defaults is marked in both")
        << with([](FakeAudioObjects& o) {
             o.setDefault(false, 11);
             o.setDefault(true, 11);
           })
        << QStringList{"10 Speakers out Built in", "11 Headset out USB *", "11 Headset in USB *"};
    QTest::newRow("an unreadable default output marks no output, the list stays whole")
        << with([](FakeAudioObjects& o) {
             o.setDefault(true, 11);
             o.property(AudioObject::system, global(AudioProperty::defaultOutput)).readStatus = AudioStatus::refused;
           })
        << QStringList{"10 Speakers out Built in", "11 Headset out USB", "11 Headset in USB *"};
    QTest::newRow("an empty name gives no entry")
        << with([](FakeAudioObjects& o) { o.addDevice(12, "", usb, 2, 2); }) << bothUndefaulted;
    QTest::newRow("a failed name read gives no entry") << with([](FakeAudioObjects& o) {
      o.addDevice(12, "Dock", usb, 2, 2);
      o.property(12, global(AudioProperty::name)).readStatus = AudioStatus::unknownProperty;
    }) << bothUndefaulted;
    QTest::newRow("no name property gives no entry") << with([](FakeAudioObjects& o) {
      o.addDevice(12, "Dock", usb, 2, 2);
      o.remove(12, global(AudioProperty::name));
    }) << bothUndefaulted;
    QTest::newRow("zero channels both ways give nothing")
        << with([](FakeAudioObjects& o) { o.addDevice(12, "Dock", usb, 0, 0); }) << bothUndefaulted;
    QTest::newRow("channels summed over buffers") << Setup([](FakeAudioObjects& o) {
      o.addDevice(12, "Interface", usb, 0, 0);
      o.setBufferList(12, AudioProperty::input, 3, {0, 0, 1});
    }) << QStringList{"12 Interface in USB"};
    QTest::newRow("no configuration, a size of 0, a failed size or read: no entry that way")
        << Setup([](FakeAudioObjects& o) {
             o.addDevice(12, "A", usb, 2, 2);
             o.remove(12, config(AudioProperty::output));
             o.addDevice(13, "B", usb, 2, 2);
             o.property(13, config(AudioProperty::output)).reportedSize = 0;
             o.addDevice(14, "C", usb, 2, 2);
             o.property(14, config(AudioProperty::input)).sizeStatus = AudioStatus::refused;
             o.addDevice(15, "D", usb, 2, 2);
             o.property(15, config(AudioProperty::input)).readStatus = AudioStatus::refused;
           })
        << QStringList{"12 A in USB", "13 B in USB", "14 C out USB", "15 D out USB"};
    QTest::newRow("a count larger than the block holds reads only what is there")
        << Setup([](FakeAudioObjects& o) {
             o.addDevice(12, "Dock", usb, 0, 0);
             o.setBufferList(12, AudioProperty::output, 1000, {0});
           })
        << QStringList{};
    QTest::newRow("a block shorter than the count field is no list") << Setup([](FakeAudioObjects& o) {
      o.addDevice(12, "Dock", usb, 2, 0);
      o.property(12, config(AudioProperty::output)).bytes.truncate(4);
    }) << QStringList{};
    QTest::newRow("a list read that fills fewer slots than asked leaves 0s, which name nothing")
        << with([](FakeAudioObjects& o) {
             o.property(AudioObject::system, global(AudioProperty::devices)).reportedSize = 16;
           })
        << bothUndefaulted;
    QTest::newRow("a failed list size gives nothing") << with([](FakeAudioObjects& o) {
      o.property(AudioObject::system, global(AudioProperty::devices)).sizeStatus = AudioStatus::refused;
    }) << QStringList{};
    QTest::newRow("a failed list read gives nothing") << with([](FakeAudioObjects& o) {
      o.property(AudioObject::system, global(AudioProperty::devices)).readStatus = AudioStatus::refused;
    }) << QStringList{};
    QTest::newRow("stopped, the system knows no device") << with([](FakeAudioObjects& o) { o.stop(); })
                                                         << QStringList{};
  }
  void devices() {
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);
    AudioFixture f;
    setup(f.objects);
    QCOMPARE(lines(f.audio.devices()), expected);
  }

  void transport_data() {
    QTest::addColumn<quint32>("code");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<QString>("word");
    const auto row = [](const auto& code, const char* word) {
      QTest::newRow(code) << fourCC(code) << false << QString(word);
    };
    row("airp", "AirPlay");
    row("blea", "Bluetooth");
    row("blue", "Bluetooth");
    row("bltn", "Built in");
    row("dprt", "DisplayPort");
    row("grup", "Virtual");
    row("virt", "Virtual");
    row("hdmi", "HDMI");
    row("thun", "Thunderbolt");
    row("usb ", "USB");
    row("pci ", "Other");
    QTest::newRow("code 0") << quint32(0) << false << "Other";
    QTest::newRow("a failed read") << fourCC("usb ") << true << "Unknown";
  }
  void transport() {
    QFETCH(quint32, code);
    QFETCH(bool, readFails);
    QFETCH(QString, word);
    AudioFixture f;
    f.objects.addDevice(7, "Device", code, 2, 0);
    if (readFails) f.objects.property(7, global(AudioProperty::transport)).readStatus = AudioStatus::refused;
    const auto devices = f.audio.devices();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices[0].transport, word);
  }

  void setVolumeClamps_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("written");
    QTest::newRow("1.7") << 1.7f << 1.0f;
    QTest::newRow("-0.2") << -0.2f << 0.0f;
    QTest::newRow("NaN") << notANumber << 1.0f;
    QTest::newRow("infinity") << inf << 1.0f;
    QTest::newRow("minus infinity") << -inf << 0.0f;
    QTest::newRow("0.3 as it is") << 0.3f << 0.3f;
  }
  void setVolumeClamps() {
    QFETCH(float, value);
    QFETCH(float, written);
    AudioFixture f;
    f.objects.addDevice(7, "Speakers", builtIn, 2, 0);
    QVERIFY(f.audio.setVolume(value, 7));
    QCOMPARE(f.objects.writes.size(), 1);
    QCOMPARE(f.objects.writes[0].address, output(AudioProperty::volume));
    QCOMPARE(f.written<float>(), written);
    QCOMPARE(f.audio.volume(7), std::optional<float>(written));
  }

  void volumeAndMuteReads() {
    AudioFixture f;
    f.objects.addDevice(7, "Speakers", builtIn, 2, 0);
    f.objects.property(7, output(AudioProperty::volume)).bytes = audioBytes(1.5f);
    QCOMPARE(f.audio.volume(7), std::optional<float>(1.5f));  // boost, unclamped
    f.objects.property(7, output(AudioProperty::volume)).readStatus = AudioStatus::refused;
    QCOMPARE(f.audio.volume(7), std::nullopt);
    QCOMPARE(f.audio.volume(99), std::nullopt);

    auto& mute = f.objects.property(7, output(AudioProperty::mute));
    QVERIFY(!f.audio.isMuted(7));
    mute.bytes = audioBytes(quint32(1));
    QVERIFY(f.audio.isMuted(7));
    mute.bytes = audioBytes(quint32(2));
    QVERIFY(!f.audio.isMuted(7));  // only exactly 1 is muted
    mute.bytes = audioBytes(quint32(1));
    mute.readStatus = AudioStatus::refused;
    QVERIFY(!f.audio.isMuted(7));
  }

  void mutes() {
    AudioFixture f;
    f.objects.addDevice(7, "Speakers", builtIn, 2, 0);
    QSignalSpy changed(&f.objects, &AudioObjects::changed);
    QVERIFY(f.audio.setMuted(true, 7));
    QCOMPARE(changed.size(), 0);  // told later, as the server backend tells
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(f.written<quint32>(), 1u);
    QVERIFY(f.audio.isMuted(7));
    QVERIFY(f.audio.setMuted(false, 7));
    QCOMPARE(f.written<quint32>(), 0u);
    f.objects.property(7, output(AudioProperty::mute)).writeStatus = AudioStatus::refused;
    QVERIFY(!f.audio.setMuted(true, 7));
    f.objects.property(7, output(AudioProperty::volume)).writeStatus = AudioStatus::refused;
    QVERIFY(!f.audio.setVolume(0.5f, 7));
  }

  // Controls only on single channels (elements 1 and 2) are none of the layer's.
  void controlsOnlyPerChannel() {
    AudioFixture f;
    f.objects.addDevice(7, "Interface", usb, 2, 0);
    for (const quint32 selector : {AudioProperty::volume, AudioProperty::mute}) {
      f.objects.remove(7, output(selector));
      for (const quint32 element : {1u, 2u}) f.objects.property(7, {selector, AudioProperty::output, element});
    }
    f.objects.property(7, {AudioProperty::mute, AudioProperty::output, 1}).bytes = audioBytes(quint32(1));
    QCOMPARE(f.audio.volume(7), std::nullopt);
    QVERIFY(!f.audio.isMuted(7));
    QVERIFY(!f.audio.setVolume(0.5f, 7));
    QVERIFY(!f.audio.setMuted(true, 7));
    QVERIFY(f.objects.writes.isEmpty());
  }

  void setDefault_data() {
    QTest::addColumn<bool>("isInput");
    QTest::addColumn<qint32>("status");
    QTest::addColumn<quint32>("selector");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("an output entry sets the default output") << false << AudioStatus::ok << AudioProperty::defaultOutput << true;
    QTest::newRow("an input entry sets the default input") << true << AudioStatus::ok << AudioProperty::defaultInput << true;
    QTest::newRow("refused") << false << AudioStatus::refused << AudioProperty::defaultOutput << false;
  }
  void setDefault() {
    QFETCH(bool, isInput);
    QFETCH(qint32, status);
    QFETCH(quint32, selector);
    QFETCH(bool, accepted);
    AudioFixture f;
    f.objects.addDevice(11, "Headset", usb, 2, 1);
    f.objects.property(AudioObject::system, global(selector)).writeStatus = status;
    QCOMPARE(f.audio.setDefault({11, "Headset", isInput, "USB", false}), accepted);
    QCOMPARE(f.objects.writes.size(), 1);
    QCOMPARE(f.objects.writes[0].object, AudioObject::system);
    QCOMPARE(f.objects.writes[0].address, global(selector));
    QCOMPARE(f.written<quint32>(), 11u);
    QCOMPARE(f.audio.defaultDevice(isInput), accepted ? 11u : 0u);
    QCOMPARE(f.audio.defaultDevice(!isInput), 0u);
  }

  // The block sits inside a larger buffer whose bytes past `size` hold more
  // records: a reader that trusted the count would add them up.
  void channelCount_data() {
    QTest::addColumn<quint32>("count");
    QTest::addColumn<quint32>("size");
    QTest::addColumn<qint64>("channels");
    QTest::newRow("two records") << 2u << 40u << qint64(3);
    QTest::newRow("no records") << 0u << 40u << qint64(0);
    QTest::newRow("count past the block") << 4u << 24u << qint64(2);
    QTest::newRow("the largest count") << 0xFFFFFFFFu << 40u << qint64(3);
    QTest::newRow("a record cut short") << 2u << 39u << qint64(2);
    QTest::newRow("header only") << 2u << 8u << qint64(0);
    QTest::newRow("under 8 bytes") << 2u << 7u << qint64(0);
    QTest::newRow("empty") << 2u << 0u << qint64(0);
  }
  void channelCount() {
    QFETCH(quint32, count);
    QFETCH(quint32, size);
    QFETCH(qint64, channels);
    const quint32 records[] = {2, 1, 100, 100};
    std::byte block[AudioBufferList::headerSize + 4 * AudioBufferList::recordSize]{};
    std::memcpy(block, &count, sizeof count);
    for (std::size_t i = 0; i < 4; ++i)
      std::memcpy(block + AudioBufferList::headerSize + i * AudioBufferList::recordSize, &records[i], sizeof(quint32));
    QCOMPARE(Audio::channelCount(block, size), channels);
  }

  void percent_data() {
    QTest::addColumn<float>("volume");
    QTest::addColumn<int>("percent");  // -1: none
    QTest::newRow("0.5") << 0.5f << 50;
    QTest::newRow("0.297 rounds up") << 0.297f << 30;
    QTest::newRow("0.29, 28 truncated in doubles") << 0.29f << 29;
    QTest::newRow("0.57, 56 truncated in doubles") << 0.57f << 57;
    QTest::newRow("0.4999, a slider's 50%") << 0.4999f << 50;
    QTest::newRow("0.999") << 0.999f << 100;
    QTest::newRow("0.004") << 0.004f << 0;
    QTest::newRow("0.005") << 0.005f << 1;
    QTest::newRow("1.0") << 1.0f << 100;
    QTest::newRow("boost 1.5") << 1.5f << 150;
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("-0.004 rounds to zero") << -0.004f << 0;
    QTest::newRow("NaN") << notANumber << -1;
    QTest::newRow("infinity") << inf << -1;
    QTest::newRow("minus infinity") << -inf << -1;
    QTest::newRow("beyond an int") << 3e38f << -1;
  }
  void percent() {
    QFETCH(float, volume);
    QFETCH(int, percent);
    QCOMPARE(volumePercent(volume), percent < 0 ? std::nullopt : std::optional<int>(percent));
  }

  // Raw volumes against what pactl (PulseAudio 16.1) printed for them on the
  // test desktop; the desktop test compares with the live pactl as well.
  void percentAsPactlPrintsIt_data() {
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("pactl");
    QTest::newRow("21626, truncated 32") << 21626 << "33%";
    QTest::newRow("21627, what 33% sets") << 21627 << "33%";
    QTest::newRow("32768") << 32768 << "50%";
    QTest::newRow("85196, what 130% sets") << 85196 << "130%";
    QTest::newRow("65536") << 65536 << "100%";
    QTest::newRow("8191, below a half") << 8191 << "12%";
    QTest::newRow("8192, exactly 12.5: half up") << 8192 << "13%";
    QTest::newRow("21299") << 21299 << "32%";
    QTest::newRow("327") << 327 << "0%";
    QTest::newRow("328") << 328 << "1%";
    QTest::newRow("43909, what 67% sets") << 43909 << "67%";
    QTest::newRow("0") << 0 << "0%";
  }
  void percentAsPactlPrintsIt() {
    QFETCH(int, raw);
    QFETCH(QString, pactl);
    // The backend's own conversion of a raw volume.
    const float volume = float(double(raw) / 65536);
    QCOMPARE(VolumeFigures().percent(volume), pactl);
  }
};

QTEST_GUILESS_MAIN(TestAudio)
#include "tst_audio.moc"

#include "spices/Zandor/Audio.h"
#include "spices/Zandor/linux/PulseAudioObjects.h"
#include "spices/Zandor/tests/SoundServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace SoundServer;

namespace {

constexpr int serverTimeout = SoundServer::timeout;

QJsonArray pactlList(const char* what) {
  return QJsonDocument::fromJson(pactl({"-f", "json", "list", what}).toUtf8()).array();
}

// A process's state letter from /proc (T: stopped).
char processState(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray stat = file.readAll();
  const qsizetype end = stat.lastIndexOf(')');  // the name may hold anything
  return end >= 0 && end + 2 < stat.size() ? stat[end + 2] : 0;
}

}  // namespace

// The backend on the real sound server of the test desktop (or a PipeWire
// server of its own). Every test leaves the server's own devices, defaults,
// volumes and mutes as it found them.
class TestPulseAudioObjects : public QObject {
  Q_OBJECT

  PulseAudioObjects objects_{ORVIK_SOUND_SERVER};
  Audio audio_{objects_};

  std::optional<AudioDevice> entry(const QString& name, bool input) const {
    for (const AudioDevice& d : audio_.devices()) {
      if (d.name == name && d.isInput == input) return d;
    }
    return std::nullopt;
  }
  QString defaultName(bool input) const {
    for (const AudioDevice& d : audio_.devices()) {
      if (d.isInput == input && d.isDefault) return d.name;
    }
    return {};
  }
  quint32 speakers() const { return entry("Built-in Speakers", false).value_or(AudioDevice{}).id; }

 private slots:
  void init() {
    objects_.start();
    QTRY_VERIFY_WITH_TIMEOUT(objects_.isConnected(), serverTimeout);
  }
  void cleanup() {
    objects_.stop();
    restore();
  }

  // The entries are the server's sinks, then its sources other than
  // monitors, each by the server's index, named by their descriptions, with
  // ids of our own that are neither 0 nor 1 and never repeat.
  void listsTheServersDevices() {
    QStringList expected;
    for (const bool sources : {false, true}) {
      QList<std::pair<int, QString>> byIndex;
      for (const QJsonValue v : pactlList(sources ? "sources" : "sinks")) {
        const QJsonObject o = v.toObject();
        // A source's "monitor_source" names the sink it monitors.
        const QString monitorOf = o.value("monitor_source").toString();
        if (sources && !monitorOf.isEmpty() && monitorOf != "n/a") continue;
        byIndex.append({o.value("index").toInt(), o.value("description").toString()});
      }
      std::sort(byIndex.begin(), byIndex.end());
      for (const auto& [index, description] : byIndex) expected << description + (sources ? " in" : " out");
    }
    QStringList listed;
    QSet<quint32> ids;
    for (const AudioDevice& d : audio_.devices()) {
      listed << d.name + (d.isInput ? " in" : " out");
      QVERIFY(d.id > AudioObject::system);
      ids.insert(d.id);
    }
    QCOMPARE(listed, expected);
    QCOMPARE(ids.size(), listed.size());
    QCOMPARE(defaultName(false), QString("Built-in Speakers"));
    QCOMPARE(defaultName(true), QString("Built-in Microphone"));
    QCOMPARE(audio_.defaultDevice(false), speakers());
  }

  void transportWords_data() {
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QString>("pulseWord");
    QTest::addColumn<QString>("pipeWireWord");  // PipeWire marks its null sinks by a factory no argument changes
    QTest::newRow("usb bus") << "device.bus=usb" << "USB" << "USB";
    QTest::newRow("bluetooth bus") << "device.bus=bluetooth device.form_factor=headset" << "Bluetooth" << "Bluetooth";
    QTest::newRow("hdmi profile") << "device.profile.name=hdmi-stereo" << "HDMI" << "HDMI";
    QTest::newRow("raop") << "raop.hostname=192.0.2.7" << "AirPlay" << "AirPlay";
    QTest::newRow("a plain null sink") << "" << "Virtual" << "Virtual";
    QTest::newRow("a null sink is virtual before its form factor")
        << "device.form_factor=internal" << "Virtual" << "Virtual";
    QTest::newRow("internal, passing for hardware") << "device.class=sound device.form_factor=internal"
                                                    << "Built in" << "Virtual";
    QTest::newRow("pci, passing for hardware") << "device.class=sound device.bus=pci" << "Built in" << "Virtual";
    QTest::newRow("nothing known, passing for hardware") << "device.class=sound" << "Other" << "Virtual";
  }
  void transportWords() {
    QFETCH(QString, properties);
    QFETCH(QString, pulseWord);
    QFETCH(QString, pipeWireWord);
    ProbeSink probe("orvik_probe", "device.description=Probe " + properties);
    QVERIFY(probe.loaded());
    QTRY_VERIFY_WITH_TIMEOUT(entry("Probe", false).has_value(), serverTimeout);
    QCOMPARE(entry("Probe", false)->transport, onPipeWire() ? pipeWireWord : pulseWord);
  }

  // Each write shows in the picture at once and reaches the server.
  void switchesTheDefaults() {
    const auto headphones = entry("USB Headphones", false);
    QVERIFY(headphones);
    QVERIFY(audio_.setDefault(*headphones));
    QCOMPARE(defaultName(false), QString("USB Headphones"));
    QTRY_COMPARE_WITH_TIMEOUT(pactl({"get-default-sink"}), QString("headphones"), serverTimeout);

    std::optional<AudioDevice> other;
    for (const AudioDevice& d : audio_.devices()) {
      if (d.isInput && !d.isDefault) other = d;
    }
    QVERIFY(other);
    QVERIFY(audio_.setDefault(*other));
    QCOMPARE(defaultName(true), other->name);
    QCOMPARE(defaultName(false), QString("USB Headphones"));  // the output is left alone
    QTRY_VERIFY_WITH_TIMEOUT(pactl({"get-default-source"}) != "microphone", serverTimeout);
    QCOMPARE(defaultName(true), other->name);  // the server's answer agrees

    pactl({"set-default-sink", "speakers"});  // made elsewhere: followed
    // The server's own answer first, so that a server slow to take the
    // change is not read as a change not followed.
    QTRY_COMPARE_WITH_TIMEOUT(pactl({"get-default-sink"}), QString("speakers"), serverTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(defaultName(false), QString("Built-in Speakers"), serverTimeout);
  }

  void setsTheVolumeKeepingTheBalance() {
    const quint32 id = speakers();
    pactl({"set-sink-volume", "speakers", "32768", "16384"});
    QTRY_COMPARE_WITH_TIMEOUT(audio_.volume(id), std::optional<float>(0.5f), serverTimeout);  // the loudest channel
    QVERIFY(audio_.setVolume(1.0f, id));
    QCOMPARE(audio_.volume(id), std::optional<float>(1.0f));
    QTRY_COMPARE_WITH_TIMEOUT(channelVolumes("speakers"), (QList<int>{65536, 32768}), serverTimeout);

    pactl({"set-sink-volume", "speakers", "150%"});
    QTRY_COMPARE_WITH_TIMEOUT(audio_.volume(id), std::optional<float>(1.5f), serverTimeout);  // the server's boost
    QVERIFY(audio_.setVolume(2.0f, id));  // clamped by the layer
    QTRY_COMPARE_WITH_TIMEOUT(channelVolumes("speakers"), (QList<int>{65536, 65536}), serverTimeout);

    const auto microphone = entry("Built-in Microphone", true);
    QVERIFY(microphone);
    QCOMPARE(audio_.volume(microphone->id), std::nullopt);  // output volume only
    QVERIFY(!audio_.setVolume(0.5f, microphone->id));
  }

  void mutes() {
    const quint32 id = speakers();
    QVERIFY(!audio_.isMuted(id));
    QVERIFY(audio_.setMuted(true, id));
    QVERIFY(audio_.isMuted(id));
    QTRY_COMPARE_WITH_TIMEOUT(pactl({"get-sink-mute", "speakers"}), QString("Mute: yes"), serverTimeout);
    QVERIFY(audio_.setMuted(false, id));
    QTRY_COMPARE_WITH_TIMEOUT(pactl({"get-sink-mute", "speakers"}), QString("Mute: no"), serverTimeout);
    QSignalSpy changed(&objects_, &AudioObjects::changed);
    pactl({"set-sink-mute", "speakers", "1"});  // made elsewhere: followed, and told
    QTRY_VERIFY_WITH_TIMEOUT(audio_.isMuted(id), serverTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), serverTimeout);
  }

  // A sink unloaded leaves the list and the others keep their ids, and the
  // server's next default is marked; loaded again, the same sink has its id back.
  void followsAnUnpluggedSink() {
    const quint32 speakersId = speakers();
    ProbeSink probe("orvik_probe", "device.description=Probe");
    QTRY_VERIFY_WITH_TIMEOUT(entry("Probe", false).has_value(), serverTimeout);
    const quint32 probeId = entry("Probe", false)->id;
    QVERIFY(audio_.setDefault(*entry("Probe", false)));
    probe.unload();
    QTRY_VERIFY_WITH_TIMEOUT(!entry("Probe", false).has_value(), serverTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!defaultName(false).isEmpty(), serverTimeout);  // PipeWire may not announce it
    QCOMPARE(speakers(), speakersId);
    QVERIFY(!audio_.setVolume(0.5f, probeId));  // gone
    QVERIFY(!audio_.setDefault({probeId, "Probe", false, "Virtual", false}));

    ProbeSink again("orvik_probe", "device.description=Probe");
    QTRY_VERIFY_WITH_TIMEOUT(entry("Probe", false).has_value(), serverTimeout);
    QCOMPARE(entry("Probe", false)->id, probeId);
  }

  // A stopped (hung) server holds up neither reads nor writes; what was
  // written reaches it when it goes on.
  void aHungServerHoldsNobodyUp() {
    const qint64 pid = SoundServer::pid();
    QVERIFY(pid > 0);
    const quint32 id = speakers();
    // Should a call hang after all, the server still goes on and the desktop stays usable.
    QVERIFY(QProcess::startDetached("sh", {"-c", QStringLiteral("sleep 10; kill -CONT %1 2>/dev/null").arg(pid)}));
    QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
    QTRY_COMPARE_WITH_TIMEOUT(processState(pid), 'T', serverTimeout);  // stopping takes a moment
    const bool written = audio_.setVolume(0.25f, id);
    const bool muted = audio_.setMuted(true, id);
    const auto volume = audio_.volume(id);
    const auto listed = audio_.devices().size();
    const bool stillStopped = processState(pid) == 'T';  // not woken by the safety net meanwhile
    QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
    QVERIFY(stillStopped);
    QVERIFY(written);
    QVERIFY(muted);
    QCOMPARE(volume, std::optional<float>(0.25f));
    QVERIFY(listed > 0);
    QTRY_COMPARE_WITH_TIMEOUT(channelVolumes("speakers"), (QList<int>{16384, 16384}), serverTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(pactl({"get-sink-mute", "speakers"}), QString("Mute: yes"), serverTimeout);
  }

  // Without a server there are no devices and writes fail at once; none is
  // started for us, and when the server is back the backend is too, with the
  // same ids for the same devices.
  void reconnectsWhenTheServerComesBack() {
    const quint32 id = speakers();
    QVERIFY(SoundServer::control("sound-stop"));
    QTRY_VERIFY_WITH_TIMEOUT(!objects_.isConnected(), serverTimeout);
    QVERIFY(audio_.devices().isEmpty());
    QVERIFY(!audio_.setVolume(0.5f, id));
    QVERIFY(!audio_.setDefault({id, "Built-in Speakers", false, "Built in", false}));
    QCOMPARE(audio_.defaultDevice(false), AudioObject::none);
    // A connection begun after the server went has asked and found none: it
    // started none either.
    const int attempts = objects_.connectionAttempts();
    QTRY_VERIFY_WITH_TIMEOUT(objects_.connectionAttempts() > attempts, serverTimeout);
    QVERIFY(pactl({"info"}).isEmpty());

    QVERIFY(SoundServer::control("sound-start"));
    QTRY_VERIFY_WITH_TIMEOUT(objects_.isConnected(), serverTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(defaultName(false), QString("Built-in Speakers"), serverTimeout);
    QCOMPARE(speakers(), id);
    QVERIFY(audio_.setVolume(0.5f, id));
    QTRY_COMPARE_WITH_TIMEOUT(channelVolumes("speakers"), (QList<int>{32768, 32768}), serverTimeout);
  }

  // Where no server is to be found at all, each retry finds none again: the
  // program is told once, not at every retry.
  void noServerToFindIsToldOnce() {
    objects_.stop();
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/orvik/native");
    QSignalSpy changed(&objects_, &AudioObjects::changed);
    objects_.start();
    const int attempts = objects_.connectionAttempts();
    const bool retried = QTest::qWaitFor([&] { return objects_.connectionAttempts() > attempts + 2; }, 3 * serverTimeout);
    objects_.stop();
    if (server.isNull()) qunsetenv("PULSE_SERVER");
    else qputenv("PULSE_SERVER", server);
    QVERIFY(retried);
    QCOMPARE(changed.count(), 1);
  }

  // Stopped, the backend holds no connection and knows no device.
  void stopsCompletely() {
    objects_.stop();
    QVERIFY(!objects_.isConnected());
    QVERIFY(audio_.devices().isEmpty());
    QVERIFY(!audio_.setVolume(0.5f, 2));
    objects_.start();
    QTRY_VERIFY_WITH_TIMEOUT(!audio_.devices().isEmpty(), serverTimeout);
  }

  // A module that is not there, or is not the sound server's, is said once
  // with its reason; the backend then knows no device and refuses writes.
  void aModuleThatCannotBeLoadedIsSaidOnce_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "/nonexistent/orvik-soundserver.so" << "/nonexistent/orvik-soundserver.so";
    QTest::newRow("another library") << ORVIK_OTHER_LIBRARY << "has no orvik_make_sound_connection";
  }
  void aModuleThatCannotBeLoadedIsSaidOnce() {
    QFETCH(QString, module);
    QFETCH(QString, reason);
    PulseAudioObjects objects(module);
    Audio audio(objects);
    QSignalSpy unavailable(&objects, &AudioObjects::unavailable);
    objects.start();
    QVERIFY(unavailable.wait(serverTimeout));
    QVERIFY2(unavailable[0][0].toString().contains(reason), qPrintable(unavailable[0][0].toString()));
    objects.stop();
    objects.start();
    QVERIFY(audio.devices().isEmpty());
    QCOMPARE(audio.defaultDevice(false), AudioObject::none);
    QVERIFY(!audio.setDefault({speakers(), "Built-in Speakers", false, "Built in", false}));
    QVERIFY(!objects.isConnected());
    QCOMPARE(objects.connectionAttempts(), 0);
    // Nothing more is said: the real backend, started after it, is heard first.
    QSignalSpy real(&objects_, &AudioObjects::changed);
    objects_.stop();
    objects_.start();
    QVERIFY(real.wait(serverTimeout));
    QCOMPARE(unavailable.size(), 1);
  }
};

QTEST_GUILESS_MAIN(TestPulseAudioObjects)
#include "tst_pulseaudioobjects.moc"

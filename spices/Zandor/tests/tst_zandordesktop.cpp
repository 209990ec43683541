#include "kit/testing/ManualClock.h"
#include "spices/Zandor/VolumePercent.h"
#include "spices/Zandor/ZandorSpice.h"
#include "spices/Zandor/linux/PulseAudioObjects.h"
#include "spices/Zandor/tests/SoundServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

using namespace SoundServer;

namespace {

std::optional<AudioDevice> named(const QList<AudioDevice>& devices, const QString& name) {
  for (const AudioDevice& d : devices) {
    if (d.name == name) return d;
  }
  return std::nullopt;
}

// Whether this process runs the sound server's thread.
bool holdsTheSoundThread() {
  for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm("/proc/self/task/" + task + "/comm");
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "orvik-sound") return true;
  }
  return false;
}

// The first channel's percentage as pactl prints it ("33%").
QString printedPercent(const QString& sink) {
  return QRegularExpression(R"(/\s*(\d+%) /)").match(pactl({"get-sink-volume", sink})).captured(1);
}

}  // namespace

// The spice as the program makes it, on the real sound server of the test
// desktop (or a PipeWire server of its own), with the manual clock for its
// ticks. Every test leaves the server as it found it.
class TestZandorDesktop : public QObject {
  Q_OBJECT

  ManualClock clock_;
  Context context_{&clock_, nullptr, nullptr, {}};
  std::unique_ptr<ZandorSpice> spice_;

  // Ticks the spice until `done`, letting the server's answers in between.
  bool refreshUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < SoundServer::timeout) {
      clock_.advance(seconds(2));
      if (done()) return true;
      QTest::qWait(20);
    }
    return false;
  }
  std::optional<AudioDevice> output(const QString& name) const { return named(spice_->outputs(), name); }
  QString currentName() const { return spice_->currentOutput().value_or(AudioDevice{}).name; }

 private slots:
  void init() {
    // Whatever the server does, the spice has nothing to say about it.
    QTest::failOnWarning(QRegularExpression(".*"));
    spice_ = std::make_unique<ZandorSpice>(context_, std::make_unique<PulseAudioObjects>(ORVIK_SOUND_SERVER));
    spice_->steep();
    // The first answer shows without waiting for a tick.
    QTRY_VERIFY_WITH_TIMEOUT(output("Built-in Speakers").has_value(), SoundServer::timeout);
  }
  void cleanup() {
    spice_->rest();
    spice_.reset();
    restore();
  }

  void showsTheServersDefaultsAndHoldsItsThreadOnlyWhileSteeping() {
    QCOMPARE(currentName(), QString("Built-in Speakers"));
    QVERIFY(output("USB Headphones").has_value());
    QVERIFY(named(spice_->inputs(), "Built-in Microphone").value_or(AudioDevice{}).isDefault);
    QCOMPARE(spice_->volume(), std::optional<float>(1.0f));
    QVERIFY(holdsTheSoundThread());
    spice_->rest();
    QVERIFY(!holdsTheSoundThread());
    QVERIFY(spice_->outputs().isEmpty());
    spice_->steep();
    QTRY_VERIFY(holdsTheSoundThread());  // the thread names itself once it runs
  }

  // What the spice sets reaches the server, and the next refreshes agree.
  void switchesSetsTheVolumeAndMutes() {
    spice_->use(*output("USB Headphones"));
    QCOMPARE(currentName(), QString("USB Headphones"));  // at once, before the server answers
    QTRY_COMPARE_WITH_TIMEOUT(pactl({"get-default-sink"}), QString("headphones"), SoundServer::timeout);

    std::optional<AudioDevice> input;
    for (const AudioDevice& d : spice_->inputs()) {
      if (!d.isDefault) input = d;
    }
    QVERIFY(input);
    spice_->use(*input);
    QTRY_VERIFY_WITH_TIMEOUT(pactl({"get-default-source"}) != "microphone", SoundServer::timeout);
    QCOMPARE(pactl({"get-default-sink"}), QString("headphones"));

    spice_->setVolume(0.25f);
    QTRY_COMPARE_WITH_TIMEOUT(channelVolumes("headphones"), (QList<int>{16384, 16384}), SoundServer::timeout);
    spice_->toggleMute();
    QTRY_COMPARE_WITH_TIMEOUT(pactl({"get-sink-mute", "headphones"}), QString("Mute: yes"), SoundServer::timeout);
    QCOMPARE(pactl({"get-sink-mute", "speakers"}), QString("Mute: no"));
    clock_.advance(seconds(2));
    // The server's own answer comes back on its thread, after any it sent
    // before the change. PipeWire may give back a step off.
    QTRY_COMPARE_WITH_TIMEOUT(qRound(spice_->volume().value_or(-1) * 1000), 250, SoundServer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(spice_->muted(), SoundServer::timeout);
    QCOMPARE(currentName(), QString("USB Headphones"));
  }

  // The device in use unplugged: it leaves the list at a refresh and the
  // server's next default takes its place.
  void aSinkUnpluggedWhileSteeping() {
    ProbeSink probe("orvik_probe", "device.description=Probe");
    QVERIFY(probe.loaded());
    QVERIFY(refreshUntil([this] { return output("Probe").has_value(); }));
    spice_->use(*output("Probe"));
    QCOMPARE(currentName(), QString("Probe"));
    probe.unload();
    QVERIFY(refreshUntil([this] { return !output("Probe").has_value(); }));
    QVERIFY(refreshUntil([this] { return spice_->currentOutput().has_value(); }));
    QVERIFY(currentName() != "Probe");
    QVERIFY(spice_->volume().has_value());
  }

  // The volume card's figure is the one pactl prints for the same raw volume,
  // set by pactl as another program would, and set by the spice.
  void showsTheVolumeAsPactlPrintsIt_data() {
    QTest::addColumn<QString>("set");  // pactl's argument
    for (const char* raw : {"21626", "21627", "32768", "85196", "65536", "8192", "33%", "67%", "130%"})
      QTest::newRow(raw) << raw;
  }
  void showsTheVolumeAsPactlPrintsIt() {
    QFETCH(QString, set);
    pactl({"set-sink-volume", "speakers", set});
    const QList<int> raw = channelVolumes("speakers");
    QVERIFY(!raw.isEmpty());
    QVERIFY(refreshUntil([&] { return spice_->volume() == float(double(raw.first()) / 65536); }));
    const QString printed = printedPercent("speakers");
    QVERIFY(!printed.isEmpty());
    QCOMPARE(VolumeFigures().percent(*spice_->volume()), printed);

    // The spice's own setting, a hair off as the slider makes it, shows as
    // pactl shows it afterwards. The slider ends at 100%.
    if (printed.chopped(1).toInt() > 100) return;
    const float slider = float(printed.chopped(1).toInt()) / 100 - 0.00004f;
    spice_->setVolume(slider);
    QTRY_VERIFY_WITH_TIMEOUT(channelVolumes("speakers") != raw, SoundServer::timeout);
    QCOMPARE(printedPercent("speakers"), VolumeFigures().percent(slider));
    QCOMPARE(printedPercent("speakers"), printed);
  }

  void keepsWorkingWhenTheServerStopsAndComesBack() {
    const quint32 speakers = output("Built-in Speakers")->id;
    QVERIFY(SoundServer::control("sound-stop"));
    QVERIFY(refreshUntil([this] { return spice_->outputs().isEmpty() && spice_->inputs().isEmpty(); }));
    QCOMPARE(spice_->volume(), std::nullopt);
    spice_->setVolume(0.5f);  // nothing to set: nothing happens
    spice_->toggleMute();
    QCOMPARE(spice_->volume(), std::nullopt);

    QVERIFY(SoundServer::control("sound-start"));
    QVERIFY(refreshUntil([this] { return currentName() == "Built-in Speakers"; }));
    QCOMPARE(output("Built-in Speakers")->id, speakers);
    spice_->use(*output("USB Headphones"));
    QTRY_COMPARE_WITH_TIMEOUT(pactl({"get-default-sink"}), QString("headphones"), SoundServer::timeout);
  }
};

QTEST_GUILESS_MAIN(TestZandorDesktop)
#include "tst_zandordesktop.moc"

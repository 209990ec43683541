#include "spices/Zandor/Audio.h"
#include "spices/Zandor/linux/PulseTransport.h"

#include <QTest>

// How a sound server's device is attached, from what it says of itself; the
// rules are tried in order, so each row also shows which rule wins.
class TestPulseTransport : public QObject {
  Q_OBJECT
 private slots:
  void word_data() {
    QTest::addColumn<bool>("isSink");
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<QByteArray>("port");
    QTest::addColumn<QStringList>("properties");  // key=value
    QTest::addColumn<QString>("word");

    const QByteArray alsa = "module-alsa-card.c";
    QTest::newRow("bluetooth bus") << true << alsa << QByteArray("headset-output")
                                   << QStringList{"device.bus=bluetooth", "device.form_factor=headset"} << "Bluetooth";
    QTest::newRow("usb bus, before an hdmi profile")
        << true << alsa << QByteArray() << QStringList{"device.bus=usb", "device.profile.name=hdmi-stereo"} << "USB";
    QTest::newRow("hdmi port on a pci card") << true << alsa << QByteArray("hdmi-output-0")
                                             << QStringList{"device.bus=pci", "device.form_factor=internal"} << "HDMI";
    QTest::newRow("hdmi profile") << true << alsa << QByteArray()
                                  << QStringList{"device.profile.name=HDMI-Stereo-Extra1", "device.bus=pci"} << "HDMI";
    QTest::newRow("PulseAudio's RAOP sink") << true << QByteArray("module-raop-sink.c") << QByteArray("network-output")
                                            << QStringList{"device.string=192.0.2.7"} << "AirPlay";
    QTest::newRow("PipeWire's RAOP sink") << true << QByteArray("PipeWire") << QByteArray()
                                          << QStringList{"raop.hostname=192.0.2.7", "node.virtual=true"} << "AirPlay";
    QTest::newRow("raop properties on a source are no AirPlay sink")
        << false << QByteArray("PipeWire") << QByteArray() << QStringList{"raop.hostname=192.0.2.7"} << "Other";
    QTest::newRow("PulseAudio null sink, even with a pci bus")
        << true << QByteArray("module-null-sink.c") << QByteArray()
        << QStringList{"device.class=abstract", "device.bus=pci", "device.form_factor=internal"} << "Virtual";
    QTest::newRow("PipeWire null sink") << true << QByteArray("PipeWire") << QByteArray()
                                        << QStringList{"factory.name=support.null-audio-sink", "device.form_factor=internal"}
                                        << "Virtual";
    QTest::newRow("null source") << false << QByteArray("module-null-source.c") << QByteArray()
                                 << QStringList{"device.class=abstract"} << "Virtual";
    QTest::newRow("PulseAudio combined sink") << true << QByteArray("module-combine-sink.c") << QByteArray()
                                              << QStringList{"device.class=filter", "combine.slaves=a,b"} << "Virtual";
    QTest::newRow("PipeWire combined sink") << true << QByteArray("PipeWire") << QByteArray()
                                            << QStringList{"node.virtual=true", "node.group=combine-sink-1"} << "Virtual";
    QTest::newRow("a virtual source is not a combined sink")
        << false << QByteArray("PipeWire") << QByteArray()
        << QStringList{"node.virtual=true", "device.class=filter", "device.bus=pci"} << "Built in";
    QTest::newRow("internal form factor") << true << alsa << QByteArray("analog-output-speaker")
                                          << QStringList{"device.form_factor=internal"} << "Built in";
    QTest::newRow("pci bus") << false << alsa << QByteArray("analog-input-mic") << QStringList{"device.bus=pci"}
                             << "Built in";
    QTest::newRow("a null sink made to look like hardware")
        << true << QByteArray("module-null-sink.c") << QByteArray()
        << QStringList{"device.class=sound", "device.form_factor=internal"} << "Built in";
    QTest::newRow("firewire") << true << alsa << QByteArray() << QStringList{"device.bus=firewire"} << "Other";
    QTest::newRow("nothing said") << true << QByteArray() << QByteArray() << QStringList{} << "Other";
  }
  void word() {
    QFETCH(bool, isSink);
    QFETCH(QByteArray, driver);
    QFETCH(QByteArray, port);
    QFETCH(QStringList, properties);
    QFETCH(QString, word);
    PulseDeviceTraits traits{isSink, driver, port, {}};
    for (const QString& p : properties) {
      const auto parts = p.split('=');
      traits.properties.insert(parts[0].toUtf8(), parts[1].toUtf8());
    }
    QCOMPARE(Audio::transportWord(pulseTransportCode(traits)), word);
  }
};

QTEST_GUILESS_MAIN(TestPulseTransport)
#include "tst_pulsetransport.moc"

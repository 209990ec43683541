#include "kit/testing/QuickTestSetup.h"
#include "spices/Zandor/ZandorSpice.h"
#include "spices/Zandor/testing/FakeAudioObjects.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <cstring>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_ZandorPlugin)

namespace {

constexpr auto output = AudioAddress::output;

// "usb " as its code; a shorter word is padded with spaces.
quint32 codeOf(const QString& word) {
  const QByteArray c = word.toLatin1().leftJustified(4, ' ', true);
  return quint32(quint8(c[0])) << 24 | quint32(quint8(c[1])) << 16 | quint32(quint8(c[2])) << 8 | quint32(quint8(c[3]));
}

}  // namespace

// The views' test rig, handed to QML as `rig`: a spice on a fake sound system
// and the manual clock, and that system's devices as another program sees them.
class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() { expose("rig", this); }

  // A new spice on a sound system with no devices; steep it when set up.
  Q_INVOKABLE ZandorSpice* makeSpice() {
    auto objects = std::make_unique<FakeAudioObjects>();
    objects_ = objects.get();
    return new ZandorSpice(context, std::move(objects), this);
  }
  Q_INVOKABLE void steep(ZandorSpice* spice) { spice->steep(); }
  // `transport` is a four-character code; "fail" makes its read fail.
  Q_INVOKABLE void addDevice(int id, const QString& name, const QString& transport, int outputs, int inputs) {
    objects_->addDevice(quint32(id), name, codeOf(transport), quint32(outputs), quint32(inputs));
    if (transport == "fail")
      objects_->property(quint32(id), AudioAddress::global(AudioProperty::transport)).readStatus = AudioStatus::refused;
  }
  Q_INVOKABLE void setDefault(bool input, int id) { objects_->setDefault(input, quint32(id)); }
  Q_INVOKABLE int defaultDevice(bool input) const { return int(Audio(*objects_).defaultDevice(input)); }
  // Narrowed to the float the device holds.
  Q_INVOKABLE void setDeviceVolume(int id, double volume) {
    objects_->property(quint32(id), output(AudioProperty::volume)).bytes = audioBytes(float(volume));
  }
  Q_INVOKABLE double deviceVolume(int id) const { return objects_->storedVolume(quint32(id)).value_or(-1); }
  Q_INVOKABLE void setDeviceMute(int id, bool muted) {
    objects_->property(quint32(id), output(AudioProperty::mute)).bytes = audioBytes(quint32(muted ? 1 : 0));
  }
  Q_INVOKABLE bool deviceMute(int id) {
    quint32 value = 0;
    std::memcpy(&value, objects_->property(quint32(id), output(AudioProperty::mute)).bytes.constData(), sizeof value);
    return value == 1;
  }
  // Volume and mute only on single channels: none the spice can use.
  Q_INVOKABLE void dropMainControls(int id) {
    for (const quint32 selector : {AudioProperty::volume, AudioProperty::mute}) {
      objects_->remove(quint32(id), output(selector));
      objects_->property(quint32(id), {selector, AudioProperty::output, 1});
    }
  }
  Q_INVOKABLE void stopServer() { objects_->stop(); }
  Q_INVOKABLE void failToLoad(const QString& reason) { emit objects_->unavailable(reason); }
  Q_INVOKABLE int writes() const { return int(objects_->writes.size()); }
  Q_INVOKABLE void tick() { clock.advance(seconds(2)); }
  Q_INVOKABLE AudioDevice device(int id, const QString& name, bool isInput, const QString& transport,
                                 bool isDefault) const {
    return {quint32(id), name, isInput, transport, isDefault};
  }

 private:
  FakeAudioObjects* objects_ = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(zandorviews, Setup)
#include "tst_zandorviews.moc"

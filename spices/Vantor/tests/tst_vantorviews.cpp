#include "kit/Defaults.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/testing/ManualClock.h"
#include "kit/QmlSetup.h"
#include "kit/Services.h"
#include "platform/fake/FakeStatusBar.h"
#include "spices/Vantor/VantorSpice.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_VantorPlugin)

// The views' test rig, handed to QML as `rig`: makes steeping spices on the
// manual clock and a fake bar, each with settings of its own, and reads back
// what the last one stored.
class Setup : public QObject {
  Q_OBJECT
 public:
  Setup() {
    prepareQml();
    Services::install({&clock_, nullptr, nullptr});
  }

  Q_INVOKABLE VantorSpice* makeSpice(const QVariantMap& seeds) {
    defaults_ = new MemoryDefaults(this);
    for (auto it = seeds.begin(); it != seeds.end(); ++it) defaults_->seed(it.key(), Defaults::normalised(it.value()));
    auto* spice = new VantorSpice(Services{&clock_, defaults_, nullptr}, Desktop{&bar_}, this);
    spice->steep();
    return spice;
  }
  Q_INVOKABLE QVariant stored(const QString& key) const { return defaults_ ? defaults_->object(key) : QVariant(); }
  Q_INVOKABLE void advanceMs(double ms) { clock_.advanceMs(ms); }

 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) {
    prepareEngine(engine);
    engine->rootContext()->setContextProperty("rig", this);
  }

 private:
  ManualClock clock_;
  FakeStatusBar bar_;
  MemoryDefaults* defaults_ = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(vantorviews, Setup)
#include "tst_vantorviews.moc"

#include "kit/Defaults.h"
#include "kit/testing/QuickTestSetup.h"
#include "platform/fake/FakeStatusBar.h"
#include "spices/Vantor/VantorSpice.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_VantorPlugin)

// The views' test rig, handed to QML as `rig`: makes steeping spices on the
// manual clock and a fake bar, each with settings of its own, and reads back
// what the last one stored.
class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    context.desktop.statusBar = &bar_;
    expose("rig", this);
  }

  Q_INVOKABLE VantorSpice* makeSpice(const QVariantMap& seeds) {
    defaults_ = new MemoryDefaults(this);
    for (auto it = seeds.begin(); it != seeds.end(); ++it) defaults_->seed(it.key(), Defaults::normalised(it.value()));
    Context own = context;
    own.defaults = defaults_;
    auto* spice = new VantorSpice(own, this);
    spice->steep();
    return spice;
  }
  // Whether the next spices' trays show their panel (XEmbed) or not (StatusNotifierItem).
  Q_INVOKABLE void setSeesPanel(bool sees) { bar_.setSeesPanel(sees); }
  Q_INVOKABLE QVariant stored(const QString& key) const { return defaults_ ? defaults_->object(key) : QVariant(); }
  Q_INVOKABLE void advanceMs(double ms) { clock.advanceMs(ms); }

 private:
  FakeStatusBar bar_;
  MemoryDefaults* defaults_ = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(vantorviews, Setup)
#include "tst_vantorviews.moc"

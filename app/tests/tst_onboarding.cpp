#include "app/ShellActions.h"
#include "kit/Stall.h"
#include "kit/testing/QuickTestSetup.h"
#include "kit/testing/TestSpice.h"
#include "platform/fake/FakeWindowTrust.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_TestingPlugin)

// What the view tests read of the stored settings.
class Store : public QObject {
  Q_OBJECT
 public:
  explicit Store(MemoryDefaults* defaults) : defaults_(defaults) {}
  Q_INVOKABLE QVariant stored(const QString& key) const { return defaults_->object(key); }

 private:
  MemoryDefaults* defaults_;
};

// Whether a tray shows the icons, as the shell would tell it.
class Trays : public QObject {
  Q_OBJECT
 public:
  explicit Trays(TrayPresence* presence) : presence_(presence) {}
  Q_INVOKABLE void setFound(bool found) { presence_->setFound(found); }

 private:
  TrayPresence* presence_;
};

// The onboarding's world: a stall of the ten spices, the manual clock, settings
// in memory and window control as the test sets it.
class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() : store_(&defaults), trays_(&tray_) {
    context.desktop.windowTrust = &trust_;
    stall_ = std::make_unique<Stall>(context);
    for (const SpiceIdentity& identity : TestSpice::lineUp()) stall_->add(new TestSpice(identity));
    wordsStall_ = std::make_unique<Stall>(context);
    for (const SpiceIdentity& identity : TestSpice::lineUpInPlatformWords()) wordsStall_->add(new TestSpice(identity));
    screenshots_ = QFileInfo(screenshotPath(QStringLiteral("onboarding"))).path();
    expose("testClock", &clock);
    expose("testTrust", &trust_);
    expose("testStall", stall_.get());
    expose("testWordsStall", wordsStall_.get());
    expose("testStore", &store_);
    expose("testTray", &tray_);
    expose("testTrays", &trays_);
  }

 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) {
    QuickTestSetup::qmlEngineAvailable(engine);
    engine->rootContext()->setContextProperty("screenshotDir", screenshots_);
  }

 private:
  Store store_;
  TrayPresence tray_;
  Trays trays_;
  FakeWindowTrust trust_;
  std::unique_ptr<Stall> stall_;
  std::unique_ptr<Stall> wordsStall_;  // the same spices in this desktop's words
  QString screenshots_;
};

QUICK_TEST_MAIN_WITH_SETUP(onboarding, Setup)
#include "tst_onboarding.moc"

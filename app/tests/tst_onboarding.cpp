#include "kit/Defaults.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/testing/ManualClock.h"
#include "kit/QmlSetup.h"
#include "kit/Services.h"
#include "kit/Stall.h"
#include "kit/testing/Screenshots.h"
#include "kit/testing/TestSpice.h"
#include "platform/Desktop.h"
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

// The onboarding's world: a stall of the ten spices, the manual clock, settings
// in memory and window control as the test sets it.
class Setup : public QObject {
  Q_OBJECT
 public:
  Setup() : store_(&defaults_) {
    prepareQml();
    Services::install({&clock_, &defaults_, nullptr});
    Desktop desktop;
    desktop.windowTrust = &trust_;
    Desktop::install(desktop);
    stall_ = std::make_unique<Stall>();
    for (const TestSpice::Identity& identity : TestSpice::lineUp()) stall_->add(new TestSpice(identity));
    screenshots_ = QFileInfo(screenshotPath(QStringLiteral("onboarding"))).path();
  }

 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) {
    prepareEngine(engine);
    QQmlContext* context = engine->rootContext();
    context->setContextProperty("testClock", &clock_);
    context->setContextProperty("testTrust", &trust_);
    context->setContextProperty("testStall", stall_.get());
    context->setContextProperty("testStore", &store_);
    context->setContextProperty("screenshotDir", screenshots_);
  }

 private:
  ManualClock clock_;
  MemoryDefaults defaults_;
  Store store_;
  FakeWindowTrust trust_;
  std::unique_ptr<Stall> stall_;
  QString screenshots_;
};

QUICK_TEST_MAIN_WITH_SETUP(onboarding, Setup)
#include "tst_onboarding.moc"

#include "app/Updates.h"
#include "kit/Defaults.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/testing/ManualClock.h"
#include "kit/QmlSetup.h"
#include "kit/Stall.h"
#include "kit/testing/TestSpice.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_TestingPlugin)

class Setup : public QObject {
  Q_OBJECT
 public:
  Setup() {
    prepareQml();
    Services::install(services_);
    for (const auto& id : TestSpice::lineUp()) stall_.add(new TestSpice(id));
    runningUpdates_.begin();
  }
 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) {
    prepareEngine(engine);
    engine->rootContext()->setContextProperty("testStall", &stall_);
    engine->rootContext()->setContextProperty("testUpdates", &updates_);
    engine->rootContext()->setContextProperty("testRunningUpdates", &runningUpdates_);
  }

 private:
  ManualClock clock_;
  MemoryDefaults defaults_;
  Services services_{&clock_, &defaults_, nullptr};
  Stall stall_{services_};
  Updates updates_{Updates::Bundle{}};
  // Any 32 bytes make a key the updater starts with.
  Updates runningUpdates_{Updates::Bundle{QStringLiteral("https://orvik.example/feed.json"),
                                          QString::fromLatin1(QByteArray(32, '\x2a').toBase64())}};
};

QUICK_TEST_MAIN_WITH_SETUP(menupanel, Setup)
#include "tst_menupanel.moc"

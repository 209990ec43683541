#include "app/Updates.h"
#include "kit/Stall.h"
#include "kit/testing/QuickTestSetup.h"
#include "kit/testing/TestSpice.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_TestingPlugin)

class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    for (const auto& id : TestSpice::lineUp()) stall_.add(new TestSpice(id));
    runningUpdates_.begin();
    expose("testStall", &stall_);
    expose("testUpdates", &updates_);
    expose("testRunningUpdates", &runningUpdates_);
    expose("rig", this);
  }

 private:
  Stall stall_{context};
  Updates updates_{Updates::Bundle{}};
  // Any 32 bytes make a key the updater starts with.
  Updates runningUpdates_{Updates::Bundle{QStringLiteral("https://orvik.example/feed.json"),
                                          QString::fromLatin1(QByteArray(32, '\x2a').toBase64())}};
};

QUICK_TEST_MAIN_WITH_SETUP(menupanel, Setup)
#include "tst_menupanel.moc"

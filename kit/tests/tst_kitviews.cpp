#include "kit/testing/QuickTestSetup.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)

class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    expose("testClock", &clock);
    expose("rig", this);
  }
};

QUICK_TEST_MAIN_WITH_SETUP(kitviews, Setup)
#include "tst_kitviews.moc"

#include "kit/testing/ManualClock.h"
#include "kit/QmlSetup.h"
#include "kit/Services.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)

class Setup : public QObject {
  Q_OBJECT
 public:
  Setup() {
    prepareQml();
    Services::install({&clock_, nullptr, nullptr});
  }
 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) {
    prepareEngine(engine);
    engine->rootContext()->setContextProperty("testClock", &clock_);
  }

 private:
  ManualClock clock_;
};

QUICK_TEST_MAIN_WITH_SETUP(kitviews, Setup)
#include "tst_kitviews.moc"

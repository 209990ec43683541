#include "kit/ContextObject.h"
#include "kit/QmlSetup.h"
#include "kit/testing/ManualClock.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

namespace {

// What QML makes itself: the clock it was begun with.
class ClockTaker : public ContextObject {
  Q_OBJECT
 public:
  using ContextObject::ContextObject;
  Clock* clock = nullptr;
  int begun = 0;

 protected:
  void begin(const Context& context) override {
    clock = context.clock;
    ++begun;
  }
};

}  // namespace

// The program draws with the software renderer unless the environment names
// one; objects QML makes find the context of the engine that made them.
class TestQmlSetup : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { qmlRegisterType<ClockTaker>("Orvik.QmlSetupTest", 1, 0, "ClockTaker"); }

  void anObjectQmlMakesTakesItsEnginesContext_data() {
    QTest::addColumn<bool>("prepared");
    QTest::newRow("an engine prepared with a context") << true;
    QTest::newRow("an engine of its own: nothing") << false;
  }
  void anObjectQmlMakesTakesItsEnginesContext() {
    QFETCH(bool, prepared);
    ManualClock clock;
    QQmlEngine engine;
    if (prepared) prepareEngine(&engine, Context{&clock, nullptr, nullptr, {}});
    QQmlComponent component(&engine);
    component.setData("import Orvik.QmlSetupTest\nClockTaker {}", QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto* taker = qobject_cast<ClockTaker*>(made.get());
    QVERIFY2(taker, qPrintable(component.errorString()));
    QCOMPARE(taker->begun, 1);
    QCOMPARE(taker->clock, prepared ? static_cast<Clock*>(&clock) : nullptr);
  }

  void renderer_data() {
    QTest::addColumn<QByteArray>("quickBackend");
    QTest::addColumn<QByteArray>("rhiBackend");
    QTest::addColumn<bool>("software");
    QTest::newRow("nothing named") << QByteArray() << QByteArray() << true;
    QTest::newRow("empty names") << QByteArray("") << QByteArray("") << true;
    QTest::newRow("QT_QUICK_BACKEND") << QByteArray("rhi") << QByteArray() << false;
    QTest::newRow("QSG_RHI_BACKEND") << QByteArray() << QByteArray("opengl") << false;
  }
  void renderer() {
    QFETCH(QByteArray, quickBackend);
    QFETCH(QByteArray, rhiBackend);
    QFETCH(bool, software);
    const auto name = [](const char* variable, const QByteArray& value) {
      if (value.isNull()) qunsetenv(variable);
      else qputenv(variable, value);
    };
    name("QT_QUICK_BACKEND", quickBackend);
    name("QSG_RHI_BACKEND", rhiBackend);
    QQuickWindow::setSceneGraphBackend(QString());
    prepareQml();
    QCOMPARE(QQuickWindow::sceneGraphBackend() == u"software", software);
  }
};

QTEST_GUILESS_MAIN(TestQmlSetup)
#include "tst_qmlsetup.moc"

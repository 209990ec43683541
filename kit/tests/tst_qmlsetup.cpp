#include "kit/QmlSetup.h"

#include <QQuickWindow>
#include <QTest>

// The program draws with the software renderer unless the environment names one.
class TestQmlSetup : public QObject {
  Q_OBJECT
 private slots:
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

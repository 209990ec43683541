#include "platform/linux/X11Workspace.h"
#include "platform/tests/X11Probes.h"

#include <QTest>

// Against the headless desktop's X server and openbox.
class TestX11Workspace : public QObject {
  Q_OBJECT
 private slots:
  void namesTheActiveWindowsProgram_data() {
    QTest::addColumn<QByteArray>("instance");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("name");
    QTest::newRow("from its desktop entry") << QByteArray("orvikprobe") << QByteArray("OrvikProbe")
                                            << "orvik-probe" << "Probe Editor";
    QTest::newRow("no entry: the class") << QByteArray("nameless") << QByteArray("Nameless") << "Nameless"
                                         << "Nameless";
  }
  void namesTheActiveWindowsProgram() {
    QFETCH(QByteArray, instance);
    QFETCH(QByteArray, className);
    QFETCH(QString, identifier);
    QFETCH(QString, name);
    QVERIFY(X11Connection::shared());
    X11Workspace workspace;
    ProbeWindow probe(instance, className);
    QTRY_VERIFY_WITH_TIMEOUT(workspace.frontmostApplication() && workspace.frontmostApplication()->name == name, 5000);
    QCOMPARE(workspace.frontmostApplication()->identifier, identifier);
  }

  void nothingUnderWayland() {
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    X11Workspace workspace;
    QVERIFY(!workspace.frontmostApplication());
    qunsetenv("WAYLAND_DISPLAY");
  }

 private:
  ProbeDataHome home_;
};

QTEST_MAIN(TestX11Workspace)
#include "tst_x11workspace.moc"

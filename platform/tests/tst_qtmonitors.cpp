#include "platform/linux/QtMonitors.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowControl.h"
#include "platform/linux/DesktopEntries.h"
#include "platform/tests/ProbePrograms.h"

#include <QTest>

// Against the headless desktop: Xvfb's one 1280×800 monitor, with trayer
// reserving the top 28 pixels of its right-most 200; run at scale 1 and again
// with QT_SCALE_FACTOR=1.5, where the frames stay in device pixels.
class TestQtMonitors : public QObject {
  Q_OBJECT
  const qreal scale_ = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
  std::unique_ptr<X11Connection> x_ = X11Connection::open();

 private slots:
  void initTestCase() { qunsetenv("WAYLAND_DISPLAY"); }

  void oneMonitorLessThePanel() {
    QtMonitors monitors(x_.get());
    const QList<Monitor> all = monitors.monitors();
    QCOMPARE(all.size(), 1);
    QCOMPARE(all[0].name, QString("screen"));
    QCOMPARE(all[0].frame, QRect(0, 0, 1280, 800));
    QCOMPARE(all[0].visibleFrame, QRect(0, 28, 1280, 772));
    QCOMPARE(all[0].scale, scale_);
    QCOMPARE(all[0].logicalSize(), QSizeF(1280, 800) / scale_);
    QVERIFY(all[0].isMain);
    QVERIFY(all[0].safeAreaInsets.isNull());
    // Without the X server (a Wayland session) nothing tells where the panels are.
    QtMonitors blind(nullptr);
    QCOMPARE(blind.monitors().value(0).visibleFrame, QRect(0, 0, 1280, 800));
  }

  // The main monitor first, global coordinates from its top-left, each
  // monitor less the panels on it: trayer on the right one, a dock of our own
  // along the bottom of the left one.
  void twoMonitorsEachLessItsOwnPanels() {
    TwoMonitors split;
    QVERIFY(split.ready);
    ProbeProgram dock({"--class", "dock,Dock", "--type", "dock", "--geometry", "640x40+0+760", "--strut",
                       "0,0,0,40,0,0,0,0,0,0,0,639"});
    QVERIFY(dock.ready());
    QtMonitors monitors(x_.get());
    QList<Monitor> all;
    QTRY_VERIFY((all = monitors.monitors()).size() == 2 && all[1].visibleFrame.height() == 760);
    QCOMPARE(QtMonitors::globalOrigin(), QPoint(640, 0));
    QCOMPARE(all[0].name, QString("right"));
    QVERIFY(all[0].isMain);
    QCOMPARE(all[0].frame, QRect(0, 0, 640, 800));
    QCOMPARE(all[0].visibleFrame, QRect(0, 28, 640, 772));
    QCOMPARE(all[1].name, QString("left"));
    QVERIFY(!all[1].isMain);
    QCOMPARE(all[1].frame, QRect(-640, 0, 640, 800));
    QCOMPARE(all[1].visibleFrame, QRect(-640, 0, 640, 760));
    for (const Monitor& m : all) QCOMPARE(m.scale, scale_);

    // A window set down on the left monitor's visible frame: negative global
    // coordinates, the root's own when read independently.
    DesktopEntries entries(QStringList{});
    X11WindowControl control(x_.get(), entries);
    ProbeProgram window({"--class", "placed,Placed"});
    QVERIFY(window.ready());
    QVERIFY(probe::placed(control, window.window(), all[1].visibleFrame));
    QCOMPARE(control.frame(window.window()), std::optional<QRect>(all[1].visibleFrame));
    auto x = X11Connection::open();
    QCOMPARE(probe::outerFrame(*x, window.window()), QRect(0, 0, 640, 760));
  }

  void namesByMakerAndModel_data() {
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::newRow("both") << "Acme" << "View 27" << "Acme View 27";
    QTest::newRow("model names its maker") << "Dell" << "DELL U2415" << "DELL U2415";
    QTest::newRow("maker only") << "Acme" << "" << "Acme";
    QTest::newRow("neither: the connector") << " " << "" << "HDMI-1";
  }
  void namesByMakerAndModel() {
    QFETCH(QString, maker);
    QFETCH(QString, model);
    QFETCH(QString, name);
    QCOMPARE(QtMonitors::nameFor(maker, model, "HDMI-1"), name);
  }
};

QTEST_MAIN(TestQtMonitors)
#include "tst_qtmonitors.moc"

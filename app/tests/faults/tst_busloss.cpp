#include "BatteryRig.h"

using namespace RealProgram;
using BatteryRig::UPowerMock;

namespace {

// The program with its dashboard open on one spice's pane.
QString settingsFor(const char* spice) {
  return QString(R"({"app.hasLaunched": true, "stall.selection": "%1", "spice.%1.enabled": true})").arg(spice);
}

}  // namespace

// A service a spice reads goes away and comes back: the program keeps
// answering, the spice shows its empty state meanwhile, then reads again.
class TestBusLoss : public QObject {
  Q_OBJECT
  bool soundStopped_ = false;

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }
  void cleanup() {
    if (soundStopped_ && FaultRig::desktop("sound-start")) soundStopped_ = false;
    // The tray lets go of a program's icons a moment after it exited: the
    // next test's clicks must find its own.
    QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 0, 5000);
  }

  // The system bus (its daemon restarted), UPower with it: the battery watch.
  void theSystemBusForUPower() {
    FaultRig::Bus bus;
    QVERIFY(bus.start());
    auto upower = std::make_unique<UPowerMock>(bus.address);
    QVERIFY(UPowerMock::setUp(bus.address));
    QTemporaryDir home;
    writeFile(home.filePath("config/orvik/defaults.json"), settingsFor("hesk").toUtf8());
    QProcessEnvironment env;
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", bus.address);
    env.insert("ORVIK_OPEN_DASHBOARD", "");
    env.insert("ORVIK_DEMO", "");  // the battery is read every second, not every 30
    FaultRig::Start start(home.filePath("config"), env);
    std::optional<XWindow> dashboard;
    QTRY_VERIFY_WITH_TIMEOUT((dashboard = viewableOfSize(dashboardSize)).has_value(), 10000);
    const auto shows = [&](const char* text) { return FaultRig::readWindow(dashboard->id).contains(text); };
    QVERIFY(QTest::qWaitFor([&] { return shows("75"); }, 10000));
    QVERIFY(!shows("no battery"));

    upower.reset();
    bus.kill();
    QVERIFY(QTest::qWaitFor([&] { return shows("no battery"); }, 10000));
    answersATrayClick();

    QVERIFY(bus.start());
    upower = std::make_unique<UPowerMock>(bus.address);
    QVERIFY(UPowerMock::setUp(bus.address));
    // Each look reads the whole window's text, a second or more on a busy machine.
    QVERIFY2(QTest::qWaitFor([&] { return shows("75") && !shows("no battery"); }, 30000),
             qPrintable(FaultRig::readWindow(dashboard->id)));
    QVERIFY(stopCleanly(start.orvik));
  }

  // The sound server: the sound switcher.
  void theSoundServer() {
    QTemporaryDir home;
    writeFile(home.filePath("config/orvik/defaults.json"), settingsFor("zandor").toUtf8());
    QProcessEnvironment env;
    // The runtime folder is the start's own: the desktop's sound server is named.
    env.insert("PULSE_SERVER", "unix:" + qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native");
    env.insert("ORVIK_OPEN_DASHBOARD", "");
    FaultRig::Start start(home.filePath("config"), env);
    std::optional<XWindow> dashboard;
    QTRY_VERIFY_WITH_TIMEOUT((dashboard = viewableOfSize(dashboardSize)).has_value(), 10000);
    const auto shows = [&](const char* text) { return FaultRig::readWindow(dashboard->id).contains(text); };
    QVERIFY(QTest::qWaitFor([&] { return shows("USB Headphones"); }, 10000));

    QVERIFY(FaultRig::desktop("sound-stop"));
    soundStopped_ = true;
    QVERIFY(QTest::qWaitFor([&] { return shows("Nothing available") && !shows("Headphones"); }, 10000));
    answersATrayClick();

    QVERIFY(FaultRig::desktop("sound-start"));
    soundStopped_ = false;
    QVERIFY(QTest::qWaitFor([&] { return shows("USB Headphones") && !shows("Nothing available"); }, 10000));
    QVERIFY(stopCleanly(start.orvik));
  }

  // The session bus: no spice on it shows a state of its own (the file
  // manager's reveal finds its way back, see the platform's tests); the
  // program goes on answering, without the bus and with it back.
  void theSessionBus() {
    FaultRig::Bus bus;
    QVERIFY(bus.start());
    QTemporaryDir home;
    writeFile(home.filePath("config/orvik/defaults.json"), R"({"app.hasLaunched": true})");
    QProcessEnvironment env;
    env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
    FaultRig::Start start(home.filePath("config"), env);
    QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 2, 10000);
    bus.kill();
    answersATrayClick();
    QVERIFY(bus.start());
    answersATrayClick();
    QVERIFY(stopCleanly(start.orvik));
  }

 private:
  // A click on the glass opens the popover, and the next closes it.
  void answersATrayClick() {
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 5000);
    const QPoint glass = trayIcon()->frame.center();
    // A click just after the popover closed itself on a press outside it is
    // taken for that press's own, and left alone: click again then.
    std::optional<XWindow> popover;
    for (int attempt = 0; attempt < 3; ++attempt) {
      clickAt(glass, 1);
      if (QTest::qWaitFor([&] { return (popover = viewableOfSize(popoverSize)).has_value(); }, 2000)) break;
    }
    QVERIFY(popover);
    clickAt(glass, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(popover->id), 5000);
  }
};

QTEST_GUILESS_MAIN(TestBusLoss)
#include "tst_busloss.moc"

#include "kit/testing/RealProgram.h"
#include "kit/testing/Screenshots.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

using namespace RealProgram;

namespace {

QProcessEnvironment orvikEnvironment(const QTemporaryDir& home) {
  return environment(home.filePath("config"), home.path());  // a lock of its own
}

// Gives a start in `home` these settings; false when they could not be written.
bool startsWith(const QTemporaryDir& home, const QByteArray& settings) {
  QDir().mkpath(home.filePath("config/orvik"));
  QFile file(home.filePath("config/orvik/defaults.json"));
  return file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size();
}

void screenshot(const QString& name) {
  run("import", {"-display", qEnvironmentVariable("DISPLAY"), "-window", "root", screenshotPath(name)});
}

}  // namespace

// The real orvik on the headless desktop: the tray icon docks, a left click
// shows the popover and a second one hides it, a right click shows the
// dashboard (also back from the iconified state), and SIGTERM stops it
// without touching the stored switches.
class TestShellDesktop : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the headless desktop (scripts/desktop start)");
  }

  void trayPopoverDashboardAndStop() {
    QTemporaryDir home;
    QProcess orvik;
    orvik.setProcessEnvironment(orvikEnvironment(home));
    orvik.start(ORVIK_EXECUTABLE, {});
    QVERIFY(orvik.waitForStarted());

    std::optional<XWindow> icon;
    QTRY_VERIFY_WITH_TIMEOUT((icon = trayIcon()).has_value(), 10000);
    // The tray hider steeps by default: its divider docks beside the glass.
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 2, 10000);
    // A fresh configuration: the onboarding comes up by itself.
    QTRY_VERIFY_WITH_TIMEOUT(viewableOfSize({720, 560}).has_value(), 10000);

    clickAt(icon->frame.center(), 1);
    std::optional<XWindow> popover;
    QTRY_VERIFY_WITH_TIMEOUT((popover = viewableOfSize({328, 420})).has_value(), 5000);
    // Under the icon, inside the screen.
    QVERIFY(popover->frame.top() >= icon->frame.bottom());
    QVERIFY(popover->frame.left() <= icon->frame.center().x() && popover->frame.right() >= icon->frame.center().x() - 1);
    QTest::qWait(300);  // let the steam show
    screenshot("desktop-popover.png");

    // The click on the icon closes it, and does not open it again: had it
    // opened again, its grab would take the right click that follows, and
    // the dashboard would not come.
    clickAt(icon->frame.center(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(popover->id), 5000);
    clickAt(icon->frame.center(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(viewableOfSize({960, 640}).has_value(), 5000);
    QTest::qWait(300);
    screenshot("desktop-dashboard.png");
    QVERIFY(!isViewable(popover->id));  // no popover, no context menu

    // A press on the bare desktop, away from every window, closes it too.
    clickAt(icon->frame.center(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(isViewable(popover->id), 5000);
    QTest::qWait(300);  // the grab is taken once the popover is mapped
    clickAt({40, 780}, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(popover->id), 5000);

    // Iconified, it comes back on the next right click.
    const std::optional<XWindow> dashboard = viewableOfSize({960, 640});
    run("xdotool", {"windowminimize", dashboard->id});
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(dashboard->id), 5000);
    clickAt(icon->frame.center(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(isViewable(dashboard->id), 5000);

    const QString file = home.filePath("config/orvik/defaults.json");
    const QJsonObject before = settings(file);
    QVERIFY(stopCleanly(orvik));
    // Resting every spice at the stop writes nothing: the switches that were on stay on.
    QCOMPARE(settings(file), before);
    for (auto it = before.begin(); it != before.end(); ++it) {
      if (it.key().startsWith("spice.") && it.value().toBool()) QVERIFY(settings(file).value(it.key()).toBool());
    }
  }

  // With the tray hider switched off, only the glass docks.
  void noDividerWhileTheHiderRests() {
    QTemporaryDir home;
    QVERIFY(startsWith(home, R"({"app.hasLaunched": true, "spice.vantor.enabled": false})"));
    QProcess orvik;
    orvik.setProcessEnvironment(orvikEnvironment(home));
    orvik.start(ORVIK_EXECUTABLE, {});
    QVERIFY(orvik.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 10000);
    // A divider would have asked to dock at start-up, long before the program
    // answers a click: once the dashboard is up, the tray holds all there is.
    clickAt(trayIcon()->frame.center(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(viewableOfSize({960, 640}).has_value(), 10000);
    QCOMPARE(trayIcons().size(), 1);
    QVERIFY(stopCleanly(orvik));
  }

  // The popover leaves the keyboard focus with the program the user works in
  // (the window placer's glyphs act on its window), and still takes keys by
  // its grab: Escape closes it.
  void thePopoverTakesNoFocusAndStillTakesKeys() {
    QTemporaryDir home;
    QVERIFY(startsWith(home, R"({"app.hasLaunched": true})"));
    QProcess other;  // another program's window, kept open while its input is
    other.start(qEnvironmentVariable("ORVIK_BUILD_DIR") + "/platform/tests/probeprogram",
                {"--class", "probe,Probe", "--title", "Front", "--geometry", "200x150+300+300"});
    QVERIFY(other.waitForStarted());
    QString front;
    QTRY_VERIFY_WITH_TIMEOUT(!(front = run("xdotool", {"search", "--name", "^Front$"}).trimmed()).isEmpty(), 5000);
    QProcess orvik;
    orvik.setProcessEnvironment(orvikEnvironment(home));
    orvik.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    orvik.start(ORVIK_EXECUTABLE, {});
    QVERIFY(orvik.waitForStarted());
    std::optional<XWindow> icon;
    QTRY_VERIFY_WITH_TIMEOUT((icon = trayIcon()).has_value(), 10000);
    const auto active = [] { return run("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).section(' ', -1).trimmed(); };
    run("xdotool", {"windowactivate", "--sync", front});
    QTRY_COMPARE(active().toULongLong(nullptr, 16), front.toULongLong());
    clickAt(icon->frame.center(), 1);
    std::optional<XWindow> popover;
    QTRY_VERIFY_WITH_TIMEOUT((popover = viewableOfSize({328, 420})).has_value(), 5000);
    QCOMPARE(active().toULongLong(nullptr, 16), front.toULongLong());
    // The keyboard is ours once the grab holds; Escape until it closes.
    QTRY_VERIFY_WITH_TIMEOUT((run("xdotool", {"key", "Escape"}), !isViewable(popover->id)), 5000);
    QCOMPARE(active().toULongLong(nullptr, 16), front.toULongLong());
    ::kill(static_cast<pid_t>(orvik.processId()), SIGTERM);
    QVERIFY(orvik.waitForFinished(10000));
    QCOMPARE(orvik.exitCode(), 0);
    other.closeWriteChannel();
    other.kill();
    other.waitForFinished();
  }

  // Started again (from the launcher, say), Orvik opens the running one's
  // dashboard and starts nothing of its own.
  void aSecondStartOpensTheRunningDashboard() {
    QTemporaryDir home;
    QVERIFY(startsWith(home, R"({"app.hasLaunched": true})"));
    QProcess orvik;
    orvik.setProcessEnvironment(orvikEnvironment(home));
    orvik.start(ORVIK_EXECUTABLE, {});
    QVERIFY(orvik.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 10000);
    QVERIFY(!viewableOfSize({960, 640}).has_value());
    QProcess again;
    again.setProcessEnvironment(orvikEnvironment(home));
    again.start(ORVIK_EXECUTABLE, {});
    QVERIFY(again.waitForFinished(10000));
    QCOMPARE(again.exitCode(), 0);
    QVERIFY(again.readAllStandardError().contains("Orvik is already running"));
    QTRY_VERIFY_WITH_TIMEOUT(viewableOfSize({960, 640}).has_value(), 10000);
    QVERIFY(stopCleanly(orvik));
  }
};

QTEST_GUILESS_MAIN(TestShellDesktop)
#include "tst_shell_desktop.moc"

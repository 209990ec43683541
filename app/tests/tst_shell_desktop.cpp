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

// Starts the real program on `home`; false when it did not start.
bool launch(QProcess& orvik, const QTemporaryDir& home) {
  orvik.setProcessEnvironment(orvikEnvironment(home));
  orvik.start(ORVIK_EXECUTABLE, {});
  return orvik.waitForStarted();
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
    QVERIFY(launch(orvik, home));

    std::optional<XWindow> icon;
    QTRY_VERIFY_WITH_TIMEOUT((icon = trayIcon()).has_value(), 10000);
    // The tray hider steeps by default: its divider docks beside the glass.
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 2, 10000);
    // The glass docked before the shell was loaded is the shell's: taken
    // over, not docked again beside a new one.
    QCOMPARE(trayIcon()->id, icon->id);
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
    QVERIFY(launch(orvik, home));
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
    orvik.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(launch(orvik, home));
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

  // The popover is a popup: a utility window out of task lists and pagers,
  // each time it shows (the window manager drops a hidden window's states).
  // With all ten on, its sections run past the window, and its bar says so.
  void thePopoverStaysOutOfTaskLists() {
    QTemporaryDir home;
    QByteArray all = R"({"app.hasLaunched": true)";
    for (const char* id : {"vantor", "brumel", "ostrel", "pellow", "hesk", "drummet", "lumbra", "nerrin", "zandor",
                           "crimble"}) {
      all += QByteArray(", \"spice.") + id + ".enabled\": true";
    }
    QVERIFY(startsWith(home, all + "}"));
    QProcess orvik;
    QVERIFY(launch(orvik, home));
    // The glass moves over as the divider docks beside it. All ten start
    // here: the slowest start of the suite, in the sanitized build slower still.
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 2, 20000);
    const std::optional<XWindow> icon = trayIcon();
    QVERIFY(icon);
    const auto states = [](const QString& id) {
      return run("xprop", {"-id", id, "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE"});
    };
    std::optional<XWindow> popover;
    for (int opening = 1; opening <= 2; ++opening) {
      clickAt(icon->frame.center(), 1);
      QTRY_VERIFY_WITH_TIMEOUT((popover = viewableOfSize(popoverSize)).has_value(), 10000);
      const QString said = states(popover->id);
      QVERIFY2(said.contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(said));
      QVERIFY2(said.contains("_NET_WM_STATE_SKIP_PAGER"), qPrintable(said));
      QVERIFY2(said.contains("_NET_WM_STATE_ABOVE"), qPrintable(said));  // Qt's own, kept beside ours
      QVERIFY2(said.contains("_NET_WM_WINDOW_TYPE_UTILITY"), qPrintable(said));
      if (opening == 1) {
        QTest::qWait(500);  // let the sections' views and the steam show
        run("import", {"-display", qEnvironmentVariable("DISPLAY"), "-window", popover->id,
                       screenshotPath("desktop-popover-all-ten.png")});
      }
      QTRY_VERIFY_WITH_TIMEOUT((run("xdotool", {"key", "Escape"}), !isViewable(popover->id)), 5000);
      // Hidden, it holds no states of the window manager's.
      QVERIFY2(!states(popover->id).contains("_NET_WM_STATE_ABOVE"), qPrintable(states(popover->id)));
      QTest::qWait(400);  // past the moment in which a click is taken for the one that closed it
    }
    QVERIFY(stopCleanly(orvik));
  }

  // A first start walked to the onboarding's last page with the keyboard,
  // for people to see the real spices' words there.
  void theOnboardingsLastPage() {
    QTemporaryDir home;
    QProcess orvik;
    QVERIFY(launch(orvik, home));
    std::optional<XWindow> onboarding;
    QTRY_VERIFY_WITH_TIMEOUT((onboarding = viewableOfSize({720, 560})).has_value(), 10000);
    run("xdotool", {"windowactivate", "--sync", onboarding->id});
    for (int page = 0; page < 3; ++page) {
      QTest::qWait(600);  // past the pages' cross-fade
      run("xdotool", {"key", "Return"});
    }
    QTest::qWait(800);
    run("import", {"-display", qEnvironmentVariable("DISPLAY"), "-window", onboarding->id,
                   screenshotPath("desktop-onboarding-last-page.png")});
    // And its end, the shelf's row and the tray hint, as the wheel takes it there.
    const QPoint middle = onboarding->frame.center();
    run("xdotool", {"mousemove", QString::number(middle.x()), QString::number(middle.y()), "click", "--repeat", "20",
                    "--delay", "20", "5"});
    QTest::qWait(500);
    run("import", {"-display", qEnvironmentVariable("DISPLAY"), "-window", onboarding->id,
                   screenshotPath("desktop-onboarding-last-page-end.png")});
    QVERIFY(isViewable(onboarding->id));  // the last page's Return would have closed it
    QVERIFY(stopCleanly(orvik));
  }

  // Started again (from the launcher, say), Orvik opens the running one's
  // dashboard and starts nothing of its own.
  void aSecondStartOpensTheRunningDashboard() {
    QTemporaryDir home;
    QVERIFY(startsWith(home, R"({"app.hasLaunched": true})"));
    QProcess orvik;
    QVERIFY(launch(orvik, home));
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

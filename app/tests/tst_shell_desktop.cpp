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

namespace {

QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(10000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct XWindow {
  QString id;
  QRect frame;  // absolute
};

// Orvik's top-level and tray windows as the X server lists them.
QList<XWindow> orvikWindows() {
  static const QRegularExpression line(
      "(0x[0-9a-f]+) \"[^\"]*\": \\(\"orvik\" \"Orvik\"\\)\\s+(\\d+)x(\\d+)\\+-?\\d+\\+-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)");
  QList<XWindow> found;
  auto it = line.globalMatch(run("xwininfo", {"-root", "-tree"}));
  while (it.hasNext()) {
    const auto m = it.next();
    found.append({m.captured(1), QRect(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(),
                                       m.captured(3).toInt())});
  }
  return found;
}

bool isViewable(const QString& id) { return run("xwininfo", {"-id", id}).contains("IsViewable"); }

std::optional<XWindow> viewableOfSize(QSize size) {
  for (const XWindow& w : orvikWindows()) {
    if (w.frame.size() == size && isViewable(w.id)) return w;
  }
  return std::nullopt;
}

// Every tray icon of ours that is docked: small, and inside the tray panel at
// the top of the screen.
QList<XWindow> trayIcons() {
  QList<XWindow> icons;
  for (const XWindow& w : orvikWindows()) {
    if (w.frame.width() > 64 || w.frame.height() > 64 || w.frame.width() <= 4 || w.frame.top() >= 40) continue;
    if (isViewable(w.id)) icons.append(w);
  }
  return icons;
}

// Our own tray icon. Spices may dock icons of their own, but the shell's is
// made first, before any spice, so its window has the lowest id.
std::optional<XWindow> trayIcon() {
  std::optional<XWindow> first;
  for (const XWindow& w : trayIcons()) {
    if (!first || w.id.toULongLong(nullptr, 16) < first->id.toULongLong(nullptr, 16)) first = w;
  }
  return first;
}

QProcessEnvironment orvikEnvironment(const QTemporaryDir& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", home.filePath("config"));
  env.insert("XDG_RUNTIME_DIR", home.path());  // a lock of its own
  env.remove("QT_QPA_PLATFORM");
  return env;
}

void clickAt(const QPoint& p, int button) {
  run("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", QString::number(button)});
}

void screenshot(const QString& name) {
  run("import", {"-display", qEnvironmentVariable("DISPLAY"), "-window", "root", screenshotPath(name)});
}

QJsonObject settings(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object();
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
    orvik.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
    ::kill(static_cast<pid_t>(orvik.processId()), SIGTERM);
    QVERIFY(orvik.waitForFinished(10000));
    QCOMPARE(orvik.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvik.exitCode(), 0);
    // Resting every spice at the stop writes nothing: the switches that were on stay on.
    QCOMPARE(settings(file), before);
    for (auto it = before.begin(); it != before.end(); ++it) {
      if (it.key().startsWith("spice.") && it.value().toBool()) QVERIFY(settings(file).value(it.key()).toBool());
    }
  }

  // With the tray hider switched off, only the glass docks.
  void noDividerWhileTheHiderRests() {
    QTemporaryDir home;
    QDir().mkpath(home.filePath("config/orvik"));
    QFile file(home.filePath("config/orvik/defaults.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"app.hasLaunched": true, "spice.vantor.enabled": false})");
    file.close();
    QProcess orvik;
    orvik.setProcessEnvironment(orvikEnvironment(home));
    orvik.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    orvik.start(ORVIK_EXECUTABLE, {});
    QVERIFY(orvik.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 10000);
    // A divider would have asked to dock at start-up, long before the program
    // answers a click: once the dashboard is up, the tray holds all there is.
    clickAt(trayIcon()->frame.center(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(viewableOfSize({960, 640}).has_value(), 10000);
    QCOMPARE(trayIcons().size(), 1);
    ::kill(static_cast<pid_t>(orvik.processId()), SIGTERM);
    QVERIFY(orvik.waitForFinished(10000));
    QCOMPARE(orvik.exitCode(), 0);
  }

  // The popover leaves the keyboard focus with the program the user works in
  // (the window placer's glyphs act on its window), and still takes keys by
  // its grab: Escape closes it.
  void thePopoverTakesNoFocusAndStillTakesKeys() {
    QTemporaryDir home;
    QDir().mkpath(home.filePath("config/orvik"));
    QFile file(home.filePath("config/orvik/defaults.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"app.hasLaunched": true})");
    file.close();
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
    QDir().mkpath(home.filePath("config/orvik"));
    QFile file(home.filePath("config/orvik/defaults.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"app.hasLaunched": true})");
    file.close();
    QProcess orvik;
    orvik.setProcessEnvironment(orvikEnvironment(home));
    orvik.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    orvik.start(ORVIK_EXECUTABLE, {});
    QVERIFY(orvik.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 10000);
    QVERIFY(!viewableOfSize({960, 640}).has_value());
    QProcess again;
    again.setProcessEnvironment(orvikEnvironment(home));
    again.start(ORVIK_EXECUTABLE, {});
    QVERIFY(again.waitForFinished(10000));
    QCOMPARE(again.exitCode(), 1);
    QVERIFY(again.readAllStandardError().contains("Orvik is already running"));
    QTRY_VERIFY_WITH_TIMEOUT(viewableOfSize({960, 640}).has_value(), 10000);
    ::kill(static_cast<pid_t>(orvik.processId()), SIGTERM);
    QVERIFY(orvik.waitForFinished(10000));
    QCOMPARE(orvik.exitCode(), 0);
  }
};

QTEST_GUILESS_MAIN(TestShellDesktop)
#include "tst_shell_desktop.moc"

#include "app/AppDelegate.h"
#include "app/Updates.h"
#include "kit/ChaiGlassRenderer.h"
#include "kit/Defaults.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/Environment.h"
#include "kit/testing/FakeEnvironment.h"
#include "kit/testing/ManualClock.h"
#include "kit/Stall.h"
#include "kit/testing/TestSpice.h"
#include "platform/fake/FakeStatusBar.h"

#include <QTest>

#include <deque>

namespace {

// A window that is only a flag; it says when it closes, as real ones do.
template <class Base>
class FakeWindow : public Base {
 public:
  void present() override {
    ++presented;
    shown = true;
  }
  void close() override {
    if (!shown) return;
    shown = false;
    emit this->closed();
  }
  bool isShown() const override { return shown; }
  bool shown = false;
  int presented = 0;
};

class FakePopover final : public FakeWindow<Popover> {
 public:
  void presentAt(const QRect& a) override {
    anchor = a;
    present();
  }
  QRect anchor;
};

class FakeWindows final : public ShellWindows {
 public:
  std::unique_ptr<Popover> makePopover(Stall&, Updates&, std::function<void()> open) override {
    ++popovers;
    openDashboard = std::move(open);
    auto p = std::make_unique<FakePopover>();
    popover = p.get();
    return p;
  }
  std::unique_ptr<ShellWindow> makeDashboard(Stall&) override {
    ++dashboards;
    return std::make_unique<FakeWindow<ShellWindow>>();
  }
  std::unique_ptr<ShellWindow> makeOnboarding(Stall&, StatusItem* icon, std::function<void()> done) override {
    ++onboardings;
    trayIcon = icon;
    finish = std::move(done);
    return std::make_unique<FakeWindow<ShellWindow>>();
  }
  int popovers = 0, dashboards = 0, onboardings = 0;
  FakePopover* popover = nullptr;
  StatusItem* trayIcon = nullptr;
  std::function<void()> openDashboard, finish;
};

struct Fixture {
  ManualClock clock;
  MemoryDefaults defaults;
  FakeEnvironment environment;
  FakeStatusBar bar{400, 22};
  FakeWindows windows;
  Updates updates{Updates::Bundle{}};
  QStringList log;
  std::deque<double> loads;  // what the probe reads next; 0 when empty
  int probes = 0;
  std::unique_ptr<AppDelegate> delegate;

  Context context() { return {&clock, &defaults, &environment, Desktop{&bar}}; }

  // Start-up as main() runs it; `turn` lets the event loop take its first turn.
  AppDelegate& launch(bool turn = true) {
    AppDelegate::Parts parts{&windows, &updates, [this] {
                               ++probes;
                               if (loads.empty()) return 0.0;
                               const double l = loads.front();
                               loads.pop_front();
                               return l;
                             },
                             [this](const Context& s) {
                               auto stall = std::make_unique<Stall>(s);
                               for (const auto& id : TestSpice::lineUp()) stall->add(new TestSpice(id, &log));
                               return stall;
                             }};
    delegate = std::make_unique<AppDelegate>(parts, context());
    delegate->applicationDidFinishLaunching();
    if (turn) advance(0);
    return *delegate;
  }
  StatusItem* item() { return bar.item(AppDelegate::statusName); }
  void click(StatusItem::Click button = StatusItem::Click::Left) { bar.click(item(), button); }
  void advance(double s) { clock.advance(seconds(s)); }
};

}  // namespace

class TestAppDelegate : public QObject {
  Q_OBJECT
 private slots:
  void startUpOrder() {
    Fixture f;
    AppDelegate& d = f.launch(false);
    // The tray icon stands alone until the event loop turns: no spice, no
    // reading, no settings written.
    QVERIFY(f.item());
    QCOMPARE(f.bar.toolTip(f.item()), QString("Orvik"));
    const QImage glass = f.bar.image(f.item());
    QCOMPARE(glass.size(), QSize(22, 22));
    QVERIFY(!d.stall());
    QCOMPARE(f.probes, 0);
    QVERIFY(f.defaults.writes().isEmpty());
    // Then every default spice steeps.
    f.advance(0);
    QCOMPARE(d.stall()->spices().size(), 10);
    QCOMPARE(f.log, QStringList({"vantor:steep:1", "brumel:steep:1", "ostrel:steep:1", "pellow:steep:1"}));
    // One reading for the baseline, then one per 15 s.
    QCOMPARE(f.probes, 1);
    QVERIFY(d.isWatchingLoad());
    f.advance(14.9);
    QCOMPARE(f.probes, 1);
    f.advance(0.1);
    QCOMPARE(f.probes, 2);
    QVERIFY(!f.updates.canCheck());
  }

  // A click or a second start before the loop's first turn finds the shell whole.
  void anEarlyAskStartsTheShellAtOnce_data() {
    QTest::addColumn<bool>("click");
    QTest::newRow("click") << true;
    QTest::newRow("started again") << false;
  }
  void anEarlyAskStartsTheShellAtOnce() {
    QFETCH(bool, click);
    Fixture f;
    AppDelegate& d = f.launch(false);
    if (click) f.click();
    else d.showDashboard();
    QVERIFY(d.stall());
    QCOMPARE(f.windows.popovers, click ? 1 : 0);
    QCOMPARE(f.windows.dashboards, click ? 0 : 1);
    f.advance(0);
    QCOMPARE(f.log.count("brumel:steep:1"), 1);
  }

  void theGlassIsDrawnInTheTraysColour() {
    Fixture f;
    f.launch();
    const QColor dark(0x22, 0x22, 0x22);
    f.bar.setForeground(dark);
    QCOMPARE(f.bar.image(f.item()), ChaiGlassRenderer::statusImage(0, 0, 22, 1, dark));
  }

  // Hosts that show a menu on a right click get the popover footer's two ways out.
  void theTrayMenuOpensTheDashboardOrQuits() {
    Fixture f;
    AppDelegate& d = f.launch();
    const auto menu = f.bar.menu(f.item());
    QStringList texts;
    for (const auto& entry : menu) texts << entry.text;
    QCOMPARE(texts, QStringList({"Open Orvik", QString(), "Quit"}));
    menu.first().act();
    QCOMPARE(f.windows.dashboards, 1);
    QVERIFY(d.dashboard()->isShown());
    QVERIFY(menu.last().act);  // quitting is the desktop test's
  }

  void firstWindow_data() {
    QTest::addColumn<bool>("openDashboard");
    QTest::addColumn<QVariant>("hasLaunched");
    QTest::addColumn<double>("trayAt");  // seconds after start-up; 0 from the first, -1 never
    QTest::addColumn<double>("dashboardAt");  // seconds; 0 for never
    QTest::addColumn<double>("onboardingAt");
    QTest::newRow("first launch") << false << QVariant() << 0.0 << 0.0 << 0.4;
    QTest::newRow("onboarding not finished") << false << QVariant(false) << 0.0 << 0.0 << 0.4;
    QTest::newRow("launched before") << false << QVariant(true) << 0.0 << 0.0 << 0.0;
    QTest::newRow("dashboard asked for at a first launch") << true << QVariant() << 0.0 << 0.3 << 0.0;
    QTest::newRow("dashboard asked for later") << true << QVariant(true) << 0.0 << 0.3 << 0.0;
    QTest::newRow("stored value of another type") << false << QVariant(QString("yes")) << 0.0 << 0.0 << 0.4;
    // Without a tray the dashboard is all there is to see.
    QTest::newRow("no tray") << false << QVariant(true) << -1.0 << 1.0 << 0.0;
    QTest::newRow("a tray found in the first moment") << false << QVariant(true) << 0.5 << 0.0 << 0.0;
    QTest::newRow("no tray at a first launch") << false << QVariant() << -1.0 << 0.0 << 0.4;
    QTest::newRow("no tray, dashboard asked for") << true << QVariant(true) << -1.0 << 0.3 << 0.0;
  }
  void firstWindow() {
    QFETCH(bool, openDashboard);
    QFETCH(QVariant, hasLaunched);
    QFETCH(double, trayAt);
    QFETCH(double, dashboardAt);
    QFETCH(double, onboardingAt);
    Fixture f;
    if (openDashboard) f.environment.set("ORVIK_OPEN_DASHBOARD", "");  // empty still counts
    if (hasLaunched.isValid()) f.defaults.seed(AppDelegate::hasLaunchedKey, hasLaunched);
    f.bar.setAvailable(trayAt == 0);
    AppDelegate& d = f.launch();
    QVERIFY(!d.dashboard() && !d.onboarding());
    for (int tenth = 1; tenth <= 20; ++tenth) {
      f.advance(0.1);
      const double now = tenth / 10.0 + 1e-9;
      if (trayAt > 0 && now >= trayAt) f.bar.setAvailable(true);
      QCOMPARE(f.windows.dashboards, dashboardAt > 0 && now >= dashboardAt ? 1 : 0);
      QCOMPARE(f.windows.onboardings, onboardingAt > 0 && now >= onboardingAt ? 1 : 0);
    }
    if (dashboardAt > 0) QVERIFY(d.dashboard()->isShown());
    if (onboardingAt > 0) QVERIFY(d.onboarding()->isShown());
    // The onboarding's hint is told where the shell's own tray icon is.
    if (onboardingAt > 0) QCOMPARE(f.windows.trayIcon, d.statusItem());
  }

  void delayedWindowDiesWithTheShell() {
    Fixture f;
    f.launch();
    f.delegate.reset();
    QCOMPARE(f.clock.pending(), 0);
    f.advance(1);
    QCOMPARE(f.windows.onboardings, 0);
  }

  void loadRule_data() {
    QTest::addColumn<double>("cpu");
    QTest::addColumn<double>("level");
    QTest::newRow("exactly the threshold") << 0.35 << 0.0;
    QTest::newRow("just above") << 0.36 << 0.36;
    QTest::newRow("more than all") << 1.4 << 1.0;
    QTest::newRow("idle") << 0.02 << 0.0;
  }
  void loadRule() {
    QFETCH(double, cpu);
    QFETCH(double, level);
    Fixture f;
    f.defaults.seed(AppDelegate::hasLaunchedKey, true);
    f.loads = {0.9, cpu};  // the baseline's reading never steams
    AppDelegate& d = f.launch();
    QCOMPARE(d.steam().level(), 0.0);
    f.advance(15);
    QCOMPARE(d.steam().level(), level);
    if (level > 0) {
      const QImage cold = f.bar.image(f.item());
      f.advance(1.0 / 12);
      QVERIFY(f.bar.image(f.item()) != cold);  // frames redraw the glass
      f.clock.advance(seconds(2.5) - seconds(1.0 / 12) - seconds(0.01));
      QCOMPARE(d.steam().level(), level);
      f.clock.advance(seconds(0.01));
      QCOMPARE(d.steam().level(), 0.0);
    }
  }

  void loadTickLeavesTheHeldSteamAlone() {
    Fixture f;
    f.defaults.seed(AppDelegate::hasLaunchedKey, true);
    f.loads = {0.0, 0.9};
    AppDelegate& d = f.launch();
    f.click();
    QCOMPARE(d.steam().level(), AppDelegate::panelLoad);
    f.advance(15);  // a busy tick while the popover shows
    QCOMPARE(d.steam().level(), AppDelegate::panelLoad);
    f.advance(10);  // and no cool-down was scheduled by it
    QCOMPARE(d.steam().level(), AppDelegate::panelLoad);
    QVERIFY(d.panel()->isShown());
  }

  void leftClickTogglesThePopover() {
    Fixture f;
    f.defaults.seed(AppDelegate::hasLaunchedKey, true);
    AppDelegate& d = f.launch();
    f.bar.setGeometry(f.item(), QRect(1200, 0, 22, 22));
    f.click();
    QVERIFY(d.panel() && d.panel()->isShown());
    QCOMPARE(f.windows.popover->anchor, QRect(1200, 0, 22, 22));
    QCOMPARE(d.steam().level(), AppDelegate::panelLoad);
    f.advance(60);
    QCOMPARE(d.steam().level(), AppDelegate::panelLoad);  // held, not risen

    f.click();
    QVERIFY(!d.panel()->isShown());
    QCOMPARE(d.steam().level(), 0.0);
    const QImage cold = f.bar.image(f.item());
    f.advance(1);
    QCOMPARE(f.bar.image(f.item()), cold);  // no frames once cooled

    f.click();
    QVERIFY(d.panel()->isShown());
    QCOMPARE(f.windows.popovers, 1);  // made once, reused
    // A middle click does nothing, with the popover open or closed.
    f.click(StatusItem::Click::Middle);
    QVERIFY(d.panel()->isShown());
    f.click();
    f.click(StatusItem::Click::Middle);
    QVERIFY(!d.panel()->isShown());
    QVERIFY(!d.dashboard());
  }

  void popoverClosingItselfCoolsAndEatsItsClick() {
    Fixture f;
    f.defaults.seed(AppDelegate::hasLaunchedKey, true);
    AppDelegate& d = f.launch();
    f.click();
    // A press outside, on the tray icon: the popover closes itself, then the tray reports the click.
    d.panel()->close();
    QCOMPARE(d.steam().level(), 0.0);
    f.advance(0.05);
    f.click();
    QVERIFY(!d.panel()->isShown());
    // A later, separate click opens it again.
    f.advance(0.05);
    f.click();
    QVERIFY(d.panel()->isShown());
    // Closed by a press elsewhere, then a tray click much later: it opens.
    d.panel()->close();
    f.advance(AppDelegate::closingClick);
    f.click();
    QVERIFY(d.panel()->isShown());
  }

  void rightClickReusesOneDashboard() {
    Fixture f;
    f.defaults.seed(AppDelegate::hasLaunchedKey, true);
    AppDelegate& d = f.launch();
    f.click(StatusItem::Click::Right);
    ShellWindow* first = d.dashboard();
    QVERIFY(first && first->isShown());
    first->close();
    f.click(StatusItem::Click::Right);
    QCOMPARE(d.dashboard(), first);
    QVERIFY(first->isShown());
    f.click(StatusItem::Click::Right);  // already open: brought forward
    QCOMPARE(f.windows.dashboards, 1);
    QCOMPARE(static_cast<FakeWindow<ShellWindow>*>(first)->presented, 3);
    QVERIFY(!d.panel());  // a right click never makes the popover
  }

  void popoverLinkOpensTheDashboard() {
    Fixture f;
    f.defaults.seed(AppDelegate::hasLaunchedKey, true);
    AppDelegate& d = f.launch();
    f.click();
    f.windows.openDashboard();
    QVERIFY(!d.panel()->isShown());
    QCOMPARE(d.steam().level(), 0.0);
    QVERIFY(d.dashboard()->isShown());
    // The popover was closed by us, so the next tray click opens it at once.
    f.click();
    QVERIFY(d.panel()->isShown());
  }

  // Whichever spice starts a shot, the open popover closes first, as the
  // shell's own act: the next tray click opens it at once.
  void aShotClosesThePopoverFirst() {
    Fixture f;
    f.defaults.seed(AppDelegate::hasLaunchedKey, true);
    AppDelegate& d = f.launch();
    for (Spice* spice : d.stall()->spices()) emit spice->screenCaptureStarting();  // nothing to close yet
    QVERIFY(!d.panel());
    f.click(StatusItem::Click::Right);
    for (Spice* spice : d.stall()->spices()) {
      f.click();
      QVERIFY(d.panel()->isShown());
      emit spice->screenCaptureStarting();
      QVERIFY2(!d.panel()->isShown(), qPrintable(spice->id()));
      QCOMPARE(d.steam().level(), 0.0);
      QVERIFY(d.dashboard()->isShown());  // only the popover goes
    }
    f.click();
    QVERIFY(d.panel()->isShown());
    QCOMPARE(f.windows.popovers, 1);
  }

  void finishingTheOnboarding() {
    Fixture f;
    AppDelegate& d = f.launch();
    f.advance(0.4);
    QVERIFY(d.onboarding());
    // Closed by its close button it is not finished: kept, nothing stored.
    d.onboarding()->close();
    QVERIFY(d.onboarding());
    QVERIFY(!f.defaults.object(AppDelegate::hasLaunchedKey).isValid());

    f.windows.finish();
    QCOMPARE(f.defaults.boolean(AppDelegate::hasLaunchedKey), std::optional<bool>(true));
    QVERIFY(!d.onboarding());
    QCOMPARE(d.steam().level(), 1.0);
    QVERIFY(d.dashboard() && d.dashboard()->isShown());
    f.advance(5.99);
    QCOMPARE(d.steam().level(), 1.0);
    f.advance(0.01);
    QCOMPARE(d.steam().level(), 0.0);

    // The next launch waits in the tray.
    f.delegate.reset();
    f.launch();
    f.advance(1);
    QCOMPARE(f.windows.onboardings, 1);
    QCOMPARE(f.windows.dashboards, 1);
  }

  void finishAfterTheShellIsGoneStillStores() {
    Fixture f;
    f.launch();
    f.advance(0.4);
    auto finish = f.windows.finish;
    f.delegate.reset();
    finish();
    QCOMPARE(f.defaults.boolean(AppDelegate::hasLaunchedKey), std::optional<bool>(true));
  }

  void stopRestsWithoutWritingSwitches_data() {
    QTest::addColumn<bool>("alwaysOn");
    QTest::newRow("steam cools") << false;
    QTest::newRow("steam always on") << true;
  }
  void stopRestsWithoutWritingSwitches() {
    QFETCH(bool, alwaysOn);
    Fixture f;
    f.defaults.seed("steam.alwaysOn", alwaysOn);
    f.defaults.seed(AppDelegate::hasLaunchedKey, true);
    f.defaults.seed(Stall::switchKey("brumel"), false);
    f.defaults.seed(Stall::switchKey("zandor"), true);
    AppDelegate& d = f.launch();
    f.click();  // steam held with the popover open
    f.log.clear();
    f.defaults.clearWrites();

    d.applicationWillTerminate();
    QCOMPARE(f.log, QStringList({"vantor:rest:1", "ostrel:rest:1", "pellow:rest:1", "zandor:rest:1"}));
    QVERIFY(f.defaults.writes().isEmpty());
    QVERIFY(!d.isWatchingLoad());
    QCOMPARE(d.steam().level(), alwaysOn ? AppDelegate::panelLoad : 0.0);
    QCOMPARE(d.stall()->steepingCount(), 0);
    d.applicationWillTerminate();  // a second request changes nothing
    QCOMPARE(f.log.size(), 4);
  }
};

QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"

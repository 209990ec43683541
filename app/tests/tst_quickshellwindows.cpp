#include "app/QuickShellWindows.h"
#include "app/ShellActions.h"
#include "app/Updates.h"
#include "kit/Stall.h"
#include "kit/ViewWindow.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/testing/TestSpice.h"
#include "platform/fake/FakeStatusBar.h"
#include "platform/fake/FakeWindowTrust.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <optional>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_TestingPlugin)

// The real windows over the real views: each view loads, and its actions
// reach the shell through the typed actions object, never by a name.
class TestQuickShellWindows : public QObject {
  Q_OBJECT
  ManualClock clock;
  MemoryDefaults defaults;
  FakeWindowTrust trust;
  Context context{&clock, &defaults, nullptr, {}};
  std::unique_ptr<Stall> stall;
  Updates updates{Updates::Bundle{}};

  // The window's view, once it is made.
  static QQuickItem* rootOf(ShellWindow& window) {
    ViewWindow* view = QuickShellWindows::viewOf(window);
    if (!view || !QTest::qWaitFor([view] { return view->isBuilt(); })) return nullptr;
    return view->rootObject();
  }

  // Calls the root view's actions object as the view's button would.
  static void press(ShellWindow& window, const char* action) {
    QQuickItem* root = rootOf(window);
    QVERIFY(root);
    QObject* actions = root->property("actions").value<QObject*>();
    QVERIFY(actions);
    QVERIFY(QMetaObject::invokeMethod(actions, action));
  }

 private slots:
  void initTestCase() {
    context.desktop.windowTrust = &trust;
    stall = std::make_unique<Stall>(context);
    for (const auto& identity : TestSpice::lineUp()) stall->add(new TestSpice(identity));
  }

  void everyWindowLoadsItsViewAndCallsTheShellByType() {
    QuickShellWindows windows(context);
    int dashboards = 0, finishes = 0;
    auto popover = windows.makePopover(*stall, updates, [&] { ++dashboards; });
    auto dashboard = windows.makeDashboard(*stall);
    auto onboarding = windows.makeOnboarding(*stall, nullptr, [&] { ++finishes; });
    for (ShellWindow* w : {static_cast<ShellWindow*>(popover.get()), dashboard.get(), onboarding.get()}) {
      QVERIFY(rootOf(*w));
      QCOMPARE(QuickShellWindows::viewOf(*w)->failure(), QString());
    }
    press(*popover, "openDashboard");
    press(*onboarding, "finish");
    QCOMPARE(dashboards, 1);
    QCOMPARE(finishes, 1);
  }

  static OnboardingActions* actionsOf(ShellWindow& window) {
    QQuickItem* root = rootOf(window);
    return root ? root->property("actions").value<OnboardingActions*>() : nullptr;
  }

  // The onboarding's hint points at the shell's tray icon, in either half of
  // the screen, or nowhere while no tray host has docked it.
  void theTrayHintPointsAtTheTrayIcon_data() {
    QTest::addColumn<QRect>("icon");
    QTest::addColumn<int>("direction");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTest::newRow("top") << QRect(screen.right() - 30, screen.top() + 2, 22, 22) << int(OnboardingActions::Up);
    QTest::newRow("bottom") << QRect(screen.right() - 30, screen.bottom() - 24, 22, 22) << int(OnboardingActions::Down);
    QTest::newRow("not docked") << QRect() << int(OnboardingActions::Unknown);
  }
  void theTrayHintPointsAtTheTrayIcon() {
    QFETCH(QRect, icon);
    QFETCH(int, direction);
    FakeStatusBar bar;
    auto item = bar.addItem("orvik.status");
    bar.setGeometry(item.get(), icon);
    QuickShellWindows windows(context);
    auto onboarding = windows.makeOnboarding(*stall, item.get(), [] {});
    OnboardingActions* actions = actionsOf(*onboarding);
    QVERIFY(actions);
    QCOMPARE(int(actions->trayDirection()), direction);
  }

  // The icon docks after the window opens and moves with its panel: the
  // window looks again each second while it is shown, and not after.
  void theTrayHintFollowsTheIconWhileShown() {
    FakeStatusBar bar;
    auto item = bar.addItem("orvik.status");
    QuickShellWindows windows(context);
    auto onboarding = windows.makeOnboarding(*stall, item.get(), [] {});
    OnboardingActions* actions = actionsOf(*onboarding);
    onboarding->present();
    QTRY_VERIFY(QuickShellWindows::viewOf(*onboarding)->isVisible());
    QCOMPARE(actions->trayDirection(), OnboardingActions::Unknown);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    bar.setGeometry(item.get(), QRect(screen.right() - 30, screen.bottom() - 24, 22, 22));
    clock.advance(seconds(0.9));
    QCOMPARE(actions->trayDirection(), OnboardingActions::Unknown);
    clock.advance(seconds(0.1));
    QCOMPARE(actions->trayDirection(), OnboardingActions::Down);
    bar.setGeometry(item.get(), QRect(screen.right() - 30, screen.top() + 2, 22, 22));
    clock.advance(seconds(1));
    QCOMPARE(actions->trayDirection(), OnboardingActions::Up);

    onboarding->close();
    bar.setGeometry(item.get(), QRect(screen.right() - 30, screen.bottom() - 24, 22, 22));
    clock.advance(seconds(5));
    QCOMPARE(actions->trayDirection(), OnboardingActions::Up);
    // An icon that goes away leaves the hint without a direction.
    onboarding->present();
    QTRY_VERIFY(QuickShellWindows::viewOf(*onboarding)->isVisible());
    item.reset();
    clock.advance(seconds(1));
    QCOMPARE(actions->trayDirection(), OnboardingActions::Unknown);
  }

  // A closed window hands back what it held once the views it dropped are
  // gone, and shows again as it was: the same window, its view whole.
  void aClosedWindowLetsGoAndShowsAgain() {
    QuickShellWindows windows(context);
    auto dashboard = windows.makeDashboard(*stall);
    ViewWindow* view = QuickShellWindows::viewOf(*dashboard);
    dashboard->present();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const int before = clock.pending();
    dashboard->close();
    QCOMPARE(clock.pending(), before + 1);
    clock.advance(seconds(QuickShellWindows::releaseDelay));
    QCOMPARE(clock.pending(), before);
    dashboard->present();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(QuickShellWindows::viewOf(*dashboard), view);
    QCOMPARE(view->failure(), QString());
    dashboard->close();
  }

  // Each opening of the popover starts at the top of its sections, however
  // far the last one was scrolled: it is so already as the window shows.
  void thePopoverOpensAtTheTop() {
    for (Spice* spice : stall->spices()) stall->setEnabled(true, spice);
    QuickShellWindows windows(context);
    auto popover = windows.makePopover(*stall, updates, [] {});
    ViewWindow* view = QuickShellWindows::viewOf(*popover);
    popover->present();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    auto* sections = view->rootObject()->findChild<QQuickItem*>("sections");
    QVERIFY(sections);
    const auto bottom = [sections] { return sections->property("contentHeight").toReal() - sections->height(); };
    QTRY_VERIFY(bottom() > 0);
    sections->setProperty("contentY", bottom());
    popover->close();
    QTRY_VERIFY(!view->isVisible());
    std::optional<qreal> atShow;
    connect(view, &QWindow::visibleChanged, sections, [&](bool shown) {
      if (shown) atShow = sections->property("contentY").toReal();
    });
    popover->present();
    QTRY_VERIFY(atShow.has_value());
    QCOMPARE(*atShow, 0.0);
    popover->close();
    for (Spice* spice : stall->spices()) stall->setEnabled(spice->steepsByDefault(), spice);
  }

  // The dashboard opens on the selected spice's pane, made over several
  // turns with the rest of the window: the pane and its own view are there,
  // whole, as the window shows, also when another spice is selected once the
  // rest of the window is made.
  void theDashboardShowsWithItsPaneMade_data() {
    QTest::addColumn<bool>("reselect");
    QTest::newRow("the stored selection") << false;
    QTest::newRow("another selected while it opens") << true;
  }
  void theDashboardShowsWithItsPaneMade() {
    QFETCH(bool, reselect);
    Spice* first = stall->spices().at(0);
    Spice* second = stall->spices().at(1);
    stall->setEnabled(true, first);
    stall->setEnabled(true, second);
    stall->setSelection(first->id());
    QuickShellWindows windows(context);
    auto dashboard = windows.makeDashboard(*stall);
    ViewWindow* view = QuickShellWindows::viewOf(*dashboard);
    Spice* const wanted = reselect ? second : first;
    if (reselect) connect(view, &ViewWindow::built, view, [&] { stall->setSelection(second->id()); });
    QString atShow;
    connect(view, &QWindow::visibleChanged, view, [&](bool shown) {
      if (!shown) return;
      auto* detail = view->rootObject()->findChild<QQuickItem*>("detail");
      auto* pane = detail ? detail->property("current").value<QQuickItem*>() : nullptr;
      auto* own = pane ? pane->findChild<QQuickItem*>("testPane-" + wanted->id()) : nullptr;
      atShow = QStringLiteral("%1 pane, own view %2, opacity %3")
                   .arg(pane ? pane->property("spice").value<Spice*>()->id() : QStringLiteral("no"))
                   .arg(own ? "made" : "missing")
                   .arg(pane ? pane->opacity() : 0);
    });
    dashboard->present();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(atShow, QStringLiteral("%1 pane, own view made, opacity 1").arg(wanted->id()));
    dashboard->close();
    for (Spice* spice : {first, second}) stall->setEnabled(spice->steepsByDefault(), spice);
  }

  // A window closed while it opens never shows, and says it closed; one
  // asked for again while it opens shows once.
  void aWindowClosedWhileItOpensNeverShows() {
    QuickShellWindows windows(context);
    auto dashboard = windows.makeDashboard(*stall);
    ViewWindow* view = QuickShellWindows::viewOf(*dashboard);
    QSignalSpy closed(dashboard.get(), &ShellWindow::closed);
    dashboard->present();
    QVERIFY(dashboard->isShown());
    dashboard->close();
    QVERIFY(!dashboard->isShown());
    QCOMPARE(closed.count(), 1);
    QVERIFY(QTest::qWaitFor([view] { return view->isBuilt(); }));
    QCoreApplication::processEvents();
    QVERIFY(!view->isVisible());

    QSignalSpy shown(view, &QWindow::visibleChanged);
    dashboard->present();
    dashboard->present();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(shown.count(), 1);
    dashboard->close();
  }
};

QTEST_MAIN(TestQuickShellWindows)
#include "tst_quickshellwindows.moc"

#include "app/QuickShellWindows.h"
#include "app/Updates.h"
#include "kit/Stall.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/testing/TestSpice.h"
#include "platform/fake/FakeWindowTrust.h"

#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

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

  // Calls the root view's actions object as the view's button would.
  static void press(ShellWindow& window, const char* action) {
    QQuickView* view = QuickShellWindows::viewOf(window);
    QVERIFY(view && view->rootObject());
    QObject* actions = view->rootObject()->property("actions").value<QObject*>();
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
    auto onboarding = windows.makeOnboarding(*stall, [&] { ++finishes; });
    for (ShellWindow* w : {static_cast<ShellWindow*>(popover.get()), dashboard.get(), onboarding.get()}) {
      QQuickView* view = QuickShellWindows::viewOf(*w);
      QVERIFY(view);
      QCOMPARE(QuickShellWindows::loadFailure(*view), QString());
    }
    press(*popover, "openDashboard");
    press(*onboarding, "finish");
    QCOMPARE(dashboards, 1);
    QCOMPARE(finishes, 1);
  }

  void aViewThatDoesNotLoadIsReported() {
    QTemporaryDir dir;
    QFile broken(dir.filePath("Broken.qml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("import QtQuick\nItem { nosuchproperty: 1 }\n");
    broken.close();
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(broken.fileName()));
    QVERIFY(QuickShellWindows::loadFailure(view).contains("nosuchproperty"));
    QQuickView empty;
    QVERIFY(!QuickShellWindows::loadFailure(empty).isEmpty());
  }
};

QTEST_MAIN(TestQuickShellWindows)
#include "tst_quickshellwindows.moc"

#include "kit/Defaults.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/testing/ManualClock.h"
#include "platform/linux/TrayStatusBar.h"
#include "platform/linux/X11Connection.h"
#include "spices/Vantor/VantorSpice.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

QByteArray wmClass(X11Connection& x, xcb_window_t w) {
  return x.property(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).value_or(QByteArray());
}

QList<xcb_window_t> children(X11Connection& x, xcb_window_t w) {
  QList<xcb_window_t> list;
  auto* reply = xcb_query_tree_reply(x.connection(), xcb_query_tree(x.connection(), w), nullptr);
  if (!reply) return list;
  const xcb_window_t* c = xcb_query_tree_children(reply);
  for (int i = 0; i < xcb_query_tree_children_length(reply); ++i) list.append(c[i]);
  free(reply);
  return list;
}

// Our process's windows that the tray host has taken into its own window tree.
int iconsDockedInTrayer(X11Connection& x) {
  const QByteArray ours = QCoreApplication::applicationName().toLatin1();
  int count = 0;
  std::function<void(xcb_window_t, bool)> walk = [&](xcb_window_t w, bool insideTrayer) {
    const QByteArray cls = wmClass(x, w);
    const bool isTrayer = cls.split('\0').contains("trayer");
    if (insideTrayer && cls.split('\0').value(0) == ours) ++count;
    for (xcb_window_t c : children(x, w)) walk(c, insideTrayer || isTrayer);
  };
  walk(x.root(), false);
  return count;
}

// The real tray, counting the icons it is asked for.
class CountingTray final : public StatusBar {
 public:
  std::unique_ptr<StatusItem> addItem(const QString& autosaveName) override {
    ++made;
    return tray.addItem(autosaveName);
  }
  bool isAvailable() const override { return tray.isAvailable(); }
  TrayStatusBar tray;
  int made = 0;
};

}  // namespace

// The divider as a real tray icon under the headless desktop's trayer.
class TestVantorDivider : public QObject {
  Q_OBJECT
 private slots:
  void theDividerDocksWhileSteepingAndLeavesAtRest() {
    auto x = X11Connection::open();
    QVERIFY(x);
    CountingTray bar;
    QTRY_VERIFY_WITH_TIMEOUT(bar.isAvailable(), 5000);
    ManualClock clock;
    MemoryDefaults defaults;
    VantorSpice spice(Context{&clock, &defaults, nullptr, Desktop{&bar}});
    QCOMPARE(iconsDockedInTrayer(*x), 0);

    spice.steep();
    QTRY_COMPARE_WITH_TIMEOUT(iconsDockedInTrayer(*x), 1, 5000);
    spice.steep();  // already steeping: asks the tray for nothing more
    QCOMPARE(bar.made, 1);
    QCOMPARE(iconsDockedInTrayer(*x), 1);

    spice.rest();
    QTRY_COMPARE_WITH_TIMEOUT(iconsDockedInTrayer(*x), 0, 5000);
    QCOMPARE(defaults.boolean(VantorSpice::collapsedKey), std::optional<bool>(false));
  }
};

QTEST_MAIN(TestVantorDivider)
#include "tst_vantordivider.moc"

#include "kit/Context.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/MemoryDefaults.h"
#include "platform/linux/QtMonitors.h"
#include "platform/linux/X11Connection.h"
#include "platform/tests/ProbePrograms.h"
#include "spices/Crimble/CrimbleSpice.h"
#include "spices/Crimble/linux/QuickPanelHost.h"
#include "spices/Crimble/tests/DragPartner.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace DragRig;

namespace {

QString xprop(WId window, const QStringList& properties) {
  return run("xprop", QStringList{"-id", QString::number(window)} + properties);
}

// One pixel of the screen as the X server shows it.
QColor pixel(QPoint at) {
  const QString shot = run("import", {"-window", "root", "-crop", QStringLiteral("1x1+%1+%2").arg(at.x()).arg(at.y()),
                                      "-depth", "8", "txt:-"});
  const QRegularExpression hex(QStringLiteral("#([0-9A-Fa-f]{6})"));
  return QColor(QLatin1Char('#') + hex.match(shot).captured(1));
}

// An item of the view by its objectName, delegates included.
const QQuickItem* item(QQuickView* view, const char* name) {
  QList<QQuickItem*> items{view->rootObject()};
  while (!items.isEmpty()) {
    QQuickItem* at = items.takeFirst();
    if (at->objectName() == QLatin1String(name)) return at;
    items += at->childItems();
  }
  return nullptr;
}

// Someone owning the compositing manager's selection, as a compositor does.
class Compositor {
 public:
  Compositor() : x_(X11Connection::open()) {
    xcb_connection_t* c = x_->connection();
    owner_ = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner_, x_->root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, owner_, x_->atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  }
  ~Compositor() {
    xcb_destroy_window(x_->connection(), owner_);
    xcb_flush(x_->connection());
  }

 private:
  std::unique_ptr<X11Connection> x_;
  xcb_window_t owner_ = 0;
};

}  // namespace

// The shelf's panel on the headless desktop: a real window under openbox,
// below trayer's 28-pixel top panel, and real drags from and to another
// program through XDND, driven by xdotool.
class TestShelfDesktop : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    Context context{&clock_, &defaults_, nullptr, {}};
    context.desktop.monitors = &monitors_;
    spice_ = std::make_unique<CrimbleSpice>(context, std::make_unique<QuickPanelHost>(context));
    spice_->setIsEnabled(true);
  }
  void cleanup() {
    spice_->setIsEnabled(false);
    spice_->rest();
    spice_.reset();
    QVERIFY(!panel());
  }

  void floatsAtTheTopCentreOnEveryWorkspace() {
    spice_->steep();
    QQuickView* view = panel();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // 1280 wide: (1280 − 340) / 2; under the panel's 28 pixels, and 2 more.
    QTRY_VERIFY2_WITH_TIMEOUT(onScreen(view->winId()) == QRect(470, 30, 340, 128),
                              qPrintable(QStringLiteral("on screen at (%1, %2), placed at (%3, %4) under %5")
                                             .arg(onScreen(view->winId()).x())
                                             .arg(onScreen(view->winId()).y())
                                             .arg(view->x())
                                             .arg(view->y())
                                             .arg(view->screen()->availableGeometry().top())),
                              5000);
    const QString states = xprop(view->winId(), {"_NET_WM_STATE", "_NET_WM_DESKTOP", "_MOTIF_WM_HINTS", "WM_HINTS"});
    QVERIFY2(states.contains("_NET_WM_STATE_ABOVE"), qPrintable(states));
    QVERIFY2(states.contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(states));
    QVERIFY2(states.contains("_NET_WM_STATE_SKIP_PAGER"), qPrintable(states));
    QVERIFY2(states.contains("_NET_WM_DESKTOP(CARDINAL) = 4294967295"), qPrintable(states));
    QVERIFY2(states.contains("Client accepts input or input focus: False"), qPrintable(states));
    // No compositor here: the corners are cut out of the window itself, and
    // what is behind shows there (the bare root, black).
    QVERIFY(run("xwininfo", {"-shape", "-id", QString::number(view->winId())}).contains("Window shape extents:"));
    QTRY_VERIFY_WITH_TIMEOUT(pixel({640, 94}) != Qt::black, 5000);
    QCOMPARE(pixel({470, 30}), QColor(Qt::black));
    QCOMPARE(pixel({809, 157}), QColor(Qt::black));
  }

  // The screen split in two, the right half the main monitor with trayer's
  // 28 pixels on it; a 40-pixel dock over the left half alone moves nothing.
  // Qt's availableGeometry is the whole screen here, and the window manager's
  // work area one rectangle for both monitors.
  void sitsUnderThePanelOfTheMainMonitorOfTwo() {
    TwoMonitors split;
    QVERIFY(split.ready);
    ProbeProgram dock({"--class", "dock,Dock", "--type", "dock", "--geometry", "640x40+0+0", "--strut",
                       "0,0,40,0,0,0,0,0,0,639,0,0"});
    QVERIFY(dock.ready());
    QTRY_VERIFY(monitors_.monitors().value(1).visibleFrame.top() == 40);
    spice_->steep();
    QQuickView* view = panel();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // 640 + (640 − 340) / 2 across; under trayer's 28 pixels, and 2 more.
    QTRY_COMPARE_WITH_TIMEOUT(onScreen(view->winId()), QRect(790, 30, 340, 128), 5000);
  }

  void doesNotTakeTheFocusFromTheProgramInFront() {
    spice_->stage({QUrl::fromLocalFile(QDir::tempPath())});
    Partner partner(DRAG_PARTNER, {"target"});
    QVERIFY(partner.window());
    QVERIFY(partner.activate());
    spice_->steep();
    QQuickView* view = panel();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(activeWindow(), partner.window());
    // The user clicks its Clear: the click lands, the focus stays.
    const QQuickItem* clear = item(view, "clear");
    QVERIFY(clear);
    const QPoint at = clear->mapToGlobal(clear->boundingRect().center()).toPoint();
    QVERIFY(pointer({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
    QTRY_COMPARE_WITH_TIMEOUT(spice_->count(), 0, 5000);
    QCOMPARE(activeWindow(), partner.window());
    QVERIFY(!view->isActive());
  }

  // As file managers do on one file system: copy and move allowed, the move
  // proposed. Taken as a copy, the source keeps its files.
  void aRealDragParksTheFilesAndLeavesThemInPlace_data() {
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("parked");
    QTest::newRow("a move proposed") << "move" << "copy" << 2;
    QTest::newRow("a copy") << "copy" << "copy" << 2;
    // Nothing the shelf could answer but the source's own move: refused.
    QTest::newRow("a move and nothing else") << "move-only" << "ignore" << 0;
  }
  void aRealDragParksTheFilesAndLeavesThemInPlace() {
    QFETCH(QString, allowed);
    QFETCH(QString, answer);
    QFETCH(int, parked);
    QTemporaryDir dir;
    const QStringList files{dir.filePath("first.txt"), dir.filePath("second file.pdf")};
    for (const QString& f : files) {
      QFile file(f);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("kept");
    }
    spice_->steep();
    QQuickView* view = panel();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    Partner partner(DRAG_PARTNER, QStringList{"source", allowed} + files);
    QVERIFY(partner.window());
    const QRect from = onScreen(partner.window());
    QVERIFY(pointer(dragSteps(from.center(), onScreen(view->winId()).center())));
    QCOMPARE(partner.awaitLine("dragged "), answer);
    QTRY_COMPARE_WITH_TIMEOUT(spice_->count(), parked, 5000);
    if (parked) {
      QCOMPARE(spice_->staged()[0].url, QUrl::fromLocalFile(files[0]));
      QCOMPARE(spice_->staged()[1].url, QUrl::fromLocalFile(files[1]));
    }
    for (const QString& f : files) QVERIFY2(QFile::exists(f), qPrintable(f));
  }

  // Dragged out, a tile offers its file as a copy and stays on the shelf,
  // with nothing for the views to warn about.
  void aTileDraggedOutOffersItsFileAsACopy() {
    QTest::failOnWarning(QRegularExpression(".*"));
    QTemporaryDir dir;
    const QString path = dir.filePath("out going.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    spice_->stage({QUrl::fromLocalFile(path)});
    spice_->steep();
    QQuickView* view = panel();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    Partner partner(DRAG_PARTNER, {"target"});
    QVERIFY(partner.window());
    const QQuickItem* tile = item(view, "grip");
    QVERIFY(tile);
    const QPoint from = tile->mapToGlobal(tile->boundingRect().center()).toPoint();
    QVERIFY(pointer(dragSteps(from, onScreen(partner.window()).center())));
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    QCOMPARE(partner.awaitLine("dropped "), "copy " + url);
    QCOMPARE(partner.line("text "), url);
    QCOMPARE(spice_->count(), 1);
    QVERIFY(QFile::exists(path));
  }

  // Where a compositor runs, the corners are transparent pixels instead.
  void aCompositorGetsATransparentWindow() {
    Compositor compositor;
    spice_->steep();
    QQuickView* view = panel();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QString info = run("xwininfo", {"-shape", "-id", QString::number(view->winId())});
    QVERIFY2(info.contains("Depth: 32"), qPrintable(info));
    QVERIFY2(info.contains("No window shape defined"), qPrintable(info));
  }

 private:
  // The shelf's window while it shows; one still opening (its view is made
  // over a few turns first) is waited for.
  static QQuickView* panel() {
    const auto views = [] {
      QList<QQuickView*> found;
      for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (auto* view = qobject_cast<QQuickView*>(w)) found << view;
      }
      return found;
    };
    const bool settled = QTest::qWaitFor([&views] {
      const auto all = views();
      return std::none_of(all.begin(), all.end(), [](QQuickView* v) { return v->property("opening").toBool(); });
    });
    if (!settled) return nullptr;
    for (QQuickView* view : views()) {
      if (view->isVisible()) return view;
    }
    return nullptr;
  }

  ManualClock clock_;
  MemoryDefaults defaults_;
  std::unique_ptr<X11Connection> x_ = X11Connection::open();
  QtMonitors monitors_{x_.get()};
  std::unique_ptr<CrimbleSpice> spice_;
};

QTEST_MAIN(TestShelfDesktop)
#include "tst_shelfdesktop.moc"

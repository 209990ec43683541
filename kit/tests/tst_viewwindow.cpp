#include "kit/QmlSetup.h"
#include "kit/ViewWindow.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/TestSpice.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_TestingPlugin)

namespace {

// A window's view: many rows, and a spice's own view that is made only in a
// shown window.
constexpr char spiceWindow[] = R"(import QtQuick
import Orvik.Kit
Item {
    id: root
    required property Spice spice
    Column {
        Repeater {
            model: 200
            Text { required property int index; text: "row " + index }
        }
    }
    SpiceView {
        objectName: "own"
        spice: root.spice
        view: root.spice.menuSection
    }
}
)";

}  // namespace

// A window built over several turns and shown once all of it is made.
class TestViewWindow : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  ManualClock clock;
  Context context{&clock, nullptr, nullptr, {}};
  std::unique_ptr<QQmlEngine> engine;
  TestSpice spice{TestSpice::identity("brumel", "Brumel")};

  QUrl view(const char* name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return QUrl::fromLocalFile(file.fileName());
  }
  static QObject* own(ViewWindow& window) {
    return window.rootObject() ? window.rootObject()->findChild<QObject*>("own") : nullptr;
  }
  static QQuickItem* ownItem(ViewWindow& window) {
    QObject* loader = own(window);
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
  }

 private slots:
  void init() {
    engine = std::make_unique<QQmlEngine>();
    prepareEngine(engine.get(), context);
    spice.setIsEnabled(true);
  }
  void cleanup() { engine.reset(); }

  // Nothing is made in the turn that asks; the window shows once the whole
  // view is made, its spice's own view included, and holds its size.
  void showsOnceEverythingIsMade() {
    ViewWindow window(engine.get(), view("Spice.qml", spiceWindow), {{"spice", QVariant::fromValue(&spice)}});
    window.resize(320, 200);
    QVERIFY(!window.isBuilt());
    int shows = 0;
    QQuickItem* madeWhenShown = nullptr;
    window.open([&] {
      ++shows;
      madeWhenShown = ownItem(window);
      window.show();
    });
    QVERIFY(window.isOpening());
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(window.isVisible());
    QCOMPARE(shows, 1);
    QVERIFY(madeWhenShown);
    QCOMPARE(madeWhenShown, ownItem(window));
    QVERIFY(!window.isOpening());
    QCOMPARE(window.failure(), QString());
    QCOMPARE(window.rootObject()->size(), QSizeF(320, 200));
    window.resize(400, 300);
    QTRY_COMPARE(window.rootObject()->size(), QSizeF(400, 300));

    // Hidden, it drops the spice's view; opened again, it makes it before it shows.
    window.hide();
    QTRY_VERIFY(!ownItem(window));
    madeWhenShown = nullptr;
    window.open([&] {
      madeWhenShown = ownItem(window);
      window.show();
    });
    QTRY_VERIFY(window.isVisible());
    QVERIFY(madeWhenShown);
  }

  // An opening stopped before the view is made shows nothing; the next one shows.
  void aCancelledOpeningShowsNothing() {
    ViewWindow window(engine.get(), view("Spice.qml", spiceWindow), {{"spice", QVariant::fromValue(&spice)}});
    int shows = 0;
    window.open([&] { ++shows; });
    QVERIFY(window.cancelOpening());
    QVERIFY(!window.cancelOpening());
    QSignalSpy built(&window, &ViewWindow::built);
    QVERIFY(built.wait());
    QCoreApplication::processEvents();
    QCOMPARE(shows, 0);
    window.open([&] { ++shows; });
    QTRY_COMPARE(shows, 1);
  }

  // The window waits for what holds it, and a holder that goes lets go.
  void aHolderThatGoesLetsGo() {
    ViewWindow window(engine.get(), view("Plain.qml", "import QtQuick\nItem {}\n"), {});
    QSignalSpy built(&window, &ViewWindow::built);
    QVERIFY(built.wait());
    auto first = std::make_unique<QObject>();
    QObject second;
    window.hold(first.get());
    window.hold(&second);
    int shows = 0;
    window.open([&] { ++shows; });
    window.release(&second);
    QCoreApplication::processEvents();
    QCOMPARE(shows, 0);
    first.reset();
    QTRY_COMPARE(shows, 1);
  }

  // A second window on the engine is still made after the first one went,
  // whose incubation the engine used.
  void aWindowIsMadeAfterTheFirstOneWent() {
    auto first = std::make_unique<ViewWindow>(engine.get(), view("Plain.qml", "import QtQuick\nItem {}\n"),
                                              QVariantMap());
    QTRY_VERIFY(first->isBuilt());
    first.reset();
    ViewWindow second(engine.get(), view("Spice.qml", spiceWindow), {{"spice", QVariant::fromValue(&spice)}});
    QTRY_VERIFY(second.isBuilt());
    QVERIFY(second.rootObject());
  }

  // A view that does not load says why, and the window still opens.
  void aViewThatDoesNotLoadIsReported() {
    ViewWindow window(engine.get(), view("Broken.qml", "import QtQuick\nItem { nosuchproperty: 1 }\n"), {});
    int shows = 0;
    window.open([&] { ++shows; });
    QTRY_COMPARE(shows, 1);
    QVERIFY(window.failure().contains("nosuchproperty"));
    QVERIFY(!window.rootObject());
    // A required property not given is a failure too.
    ViewWindow unset(engine.get(), view("Spice.qml", spiceWindow), {});
    QTRY_VERIFY(unset.isBuilt());
    QVERIFY(unset.failure().contains("spice"));
  }
};

QTEST_MAIN(TestViewWindow)
#include "tst_viewwindow.moc"

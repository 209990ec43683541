#include "ShotRig.h"

#include <QFile>

using namespace RealProgram;
using FaultRig::mappedOf;

namespace {

const QStringList recognition{"libtesseract", "liblept", "orvik-recogniser"};

}  // namespace

// The text recogniser's module on the real program: mapped only once the
// screenshot tool is on, found beside the program, and missed in the pane.
class TestRecogniserModule : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }

  void atRestWithTheDefaultSpicesNoRecogniserIsMapped() {
    QCOMPARE(ShotRig::mappedAtRest(recognition).value_or(QStringList{"(not at rest)"}), QStringList());
  }

  // Switched on, the tool loads the module from beside the program (the
  // recogniser's own tests read shots through the module as built).
  void switchedOnItMapsTheModuleFromBesideIt() {
    ShotRig::Pane pane;
    QVERIFY(pane.open());
    // Loaded a moment after the spice first steeps.
    QTRY_COMPARE_WITH_TIMEOUT(mappedOf(pane.pid(), recognition).size(), 3, 10000);
    const QStringList mapped = mappedOf(pane.pid(), recognition);
    QVERIFY2(FaultRig::mapsFromBesideTheProgram(mapped, "orvik-recogniser.so"), qPrintable(mapped.join(' ')));
    QVERIFY(stopCleanly(pane.start->orvik));
  }

  // A program whose module is not beside it says so in the pane, and the
  // rest of it runs.
  void withoutItsModuleThePaneSaysSo() {
    QTemporaryDir elsewhere;
    const QString copy = FaultRig::copyWithItsShellAlone(elsewhere.path());
    QVERIFY(!copy.isEmpty());
    ShotRig::Pane pane(copy);
    QVERIFY(pane.open());
    // Read back from the screen: the words before the module's path, which
    // wraps where the folder's name makes it.
    QVERIFY2(QTest::qWaitFor([&] { return pane.says("could not be loaded"); }, 20000),
             qPrintable(FaultRig::readWindow(pane.dashboard->id, true)));
    QCOMPARE(mappedOf(pane.pid(), recognition), QStringList());
    // The rest of the program runs: the screenshot program is still started.
    QVERIFY(pane.shoot());
    QVERIFY(stopCleanly(pane.start->orvik));
  }
};

QTEST_GUILESS_MAIN(TestRecogniserModule)
#include "tst_recognisermodule.moc"

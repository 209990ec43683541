#include "FaultRig.h"

using namespace RealProgram;

// The tray host goes (the panel crashed, or was restarted) and comes back.
class TestTrayHostLoss : public QObject {
  Q_OBJECT
  bool trayStopped_ = false;

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }
  // The desktop keeps its tray whatever happens here.
  void cleanup() {
    if (trayStopped_ && FaultRig::desktop("start-tray")) trayStopped_ = false;
  }

  void theIconsDockAgain() {
    QTemporaryDir home;
    writeFile(home.filePath("config/orvik/defaults.json"), R"({"app.hasLaunched": true})");
    FaultRig::Start start(home.filePath("config"));
    // The glass and the tray hider's divider.
    QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 2, 10000);

    QVERIFY(FaultRig::desktop("stop-tray"));
    trayStopped_ = true;
    QCOMPARE(dockedIcons(), 0);
    QVERIFY(FaultRig::desktop("start-tray"));
    trayStopped_ = false;
    QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 2, 10000);

    // Docked for real: a click on the glass opens the popover under it.
    QTRY_VERIFY_WITH_TIMEOUT(trayIcon().has_value(), 5000);
    clickAt(trayIcon()->frame.center(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(viewableOfSize(popoverSize).has_value(), 5000);
    QVERIFY(stopCleanly(start.orvik));
  }
};

QTEST_GUILESS_MAIN(TestTrayHostLoss)
#include "tst_trayhostloss.moc"

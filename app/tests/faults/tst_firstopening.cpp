#include "OpeningRig.h"

using namespace RealProgram;

// The popover and the dashboard opened for the first time, when their views
// are built: with the default spices, and with all ten steeping (every
// section and the heaviest panes), no turn of the loop takes 50 ms.
class TestFirstOpening : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }
  // The tray lets go of a program's icons a moment after it exited: the next
  // start's clicks must find its own.
  void cleanup() { QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 0, 5000); }

  void windowsOpenWithinATurnsLimit_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("icons");  // the glass, and the tray hider's divider when it steeps
    QTest::newRow("default spices") << QByteArray(R"({"app.hasLaunched": true})") << 2;
    QTest::newRow("all ten") << OpeningRig::onlySteeping(OpeningRig::lineUp) << 2;
  }
  void windowsOpenWithinATurnsLimit() {
    QFETCH(QByteArray, settings);
    QFETCH(int, icons);
    QTemporaryDir home;
    writeFile(home.filePath("config/orvik/defaults.json"), settings);
    FaultRig::Start start(home.filePath("config"));
    QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), icons, 10000);

    const auto popover = OpeningRig::openFromTray(1, popoverSize);
    QVERIFY(popover);
    clickAt(trayIcon()->frame.center(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!isViewable(popover->id), 5000);
    QVERIFY(OpeningRig::openFromTray(3, dashboardSize));
    // Opened again: built already, what closing dropped is made anew.
    QVERIFY(OpeningRig::openFromTray(1, popoverSize));
    QVERIFY(stopCleanly(start.orvik));
  }

  // The dashboard first, on the pane that was selected last.
  void theDashboardFirst() {
    QTemporaryDir home;
    QJsonObject settings = QJsonDocument::fromJson(OpeningRig::onlySteeping(OpeningRig::lineUp)).object();
    settings.insert("stall.selection", "lumbra");
    writeFile(home.filePath("config/orvik/defaults.json"), QJsonDocument(settings).toJson());
    FaultRig::Start start(home.filePath("config"));
    QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 2, 10000);
    QVERIFY(OpeningRig::openFromTray(3, dashboardSize));
    QVERIFY(stopCleanly(start.orvik));
  }
};

QTEST_GUILESS_MAIN(TestFirstOpening)
#include "tst_firstopening.moc"

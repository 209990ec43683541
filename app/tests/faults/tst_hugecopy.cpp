#include "OpeningRig.h"

using namespace RealProgram;

// Another program copies 32 MB while only the clipboard history steeps: the
// copy comes over, the history records it (its kind found on the side), and
// no turn of the loop takes 50 ms.
class TestHugeCopy : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }

  void theHistoryTakesItWithinATurnsLimit() {
    QTemporaryDir home;
    writeFile(home.filePath("config/orvik/defaults.json"), OpeningRig::onlySteeping({"brumel"}));
    FaultRig::Start start(home.filePath("config"));
    QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 1, 10000);

    QProcess owner;
    owner.start(CLIPBOARD_OWNER, {"big", QString::number(32 << 20)});
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += owner.readAllStandardOutput()).contains("asked UTF8_STRING"), 10000);
    // Held: the popover's history shows its first line, 79 a's.
    const auto popover = OpeningRig::openFromTray(1, popoverSize);
    QVERIFY(popover);
    QVERIFY2(QTest::qWaitFor([&] { return FaultRig::readWindow(popover->id).contains("aaaaaaaaaaaaaaaa"); }, 30000),
             qPrintable(FaultRig::readWindow(popover->id)));
    QVERIFY(stopCleanly(start.orvik));
    owner.kill();
    owner.waitForFinished();
  }
};

QTEST_GUILESS_MAIN(TestHugeCopy)
#include "tst_hugecopy.moc"

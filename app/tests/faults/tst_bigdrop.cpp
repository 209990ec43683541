#include "FaultRig.h"
#include "spices/Crimble/tests/DragPartner.h"

#include <QElapsedTimer>
#include <QFile>

using namespace RealProgram;

namespace {

// The file shelf's strip, by its size.
const QSize shelfSize{340, 128};

}  // namespace

// Thousands of files dropped on the shelf at once, as a file manager's
// "select all" and drag does: the program answers throughout, parks the
// newest twelve and quits cleanly.
class TestBigDrop : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }
  void cleanup() { QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 0, 5000); }

  void tenThousandFilesFromAnotherProgram() {
    QTemporaryDir home;
    QStringList paths;
    for (int i = 1; i <= 10000; ++i) {
      paths << home.filePath(QStringLiteral("files/file-%1.txt").arg(i, 5, 10, QLatin1Char('0')));
    }
    QVERIFY(QDir().mkpath(home.filePath("files")));
    for (const QString& p : paths) {
      QFile f(p);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    writeFile(home.filePath("list"), paths.join(u'\n').toUtf8());
    writeFile(home.filePath("config/orvik/defaults.json"),
              R"({"app.hasLaunched": true, "spice.crimble.enabled": true})");

    // The drop's one turn takes in 10,000 paths (about 600 KB through the X
    // server) and measured 45-51 ms alone: that turn may take up to twice
    // the limit.
    FaultRig::Start start(home.filePath("config"), {}, 2 * turnLimitMs);
    std::optional<XWindow> shelf;
    QTRY_VERIFY_WITH_TIMEOUT((shelf = viewableOfSize(shelfSize)).has_value(), 10000);
    DragRig::Partner partner(DRAG_PARTNER, {"source", "copy", "@" + home.filePath("list")});
    QVERIFY(partner.window());
    const QRect from = DragRig::onScreen(partner.window());
    QVERIFY(DragRig::pointer(DragRig::dragSteps(from.center(), shelf->frame.center())));
    QCOMPARE(partner.awaitLine("dragged "), QString("copy"));

    // The footer counts what the shelf keeps: the newest twelve.
    QVERIFY2(QTest::qWaitFor([&] { return FaultRig::readWindow(shelf->id).contains("12 files"); }, 10000),
             qPrintable(FaultRig::readWindow(shelf->id)));
    QElapsedTimer stopping;
    stopping.start();
    QVERIFY(stopCleanly(start.orvik));
    QVERIFY(stopping.elapsed() < 2000);
  }
};

QTEST_GUILESS_MAIN(TestBigDrop)
#include "tst_bigdrop.moc"

#include "OpeningRig.h"
#include "ShotRig.h"

#include <QElapsedTimer>

using namespace RealProgram;
using Leftover = FakeCaptureProgram::Leftover;

namespace {

// A whole screen of the test desktop with a little to read.
QByteArray screen() {
  QImage picture(1280, 800, QImage::Format_RGB32);
  picture.fill(QColor(0xF4F1EC));
  return ShotRig::png(picture);
}

}  // namespace

// What the screenshot program leaves, and how many shots are taken, on the
// real program under its watchdog.
class TestShots : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }

  // A pipe where the picture should be: said in the pane, the next shot comes,
  // and one more pipe left as the session ends holds up nothing.
  void aPipeHoldsUpNeitherTheNextShotNorTheExit() {
    ShotRig::Pane pane;
    QVERIFY(pane.open());
    pane.program.leave(Leftover::Pipe);
    QVERIFY(pane.shoot());
    QVERIFY(QTest::qWaitFor([&] { return pane.shows("could not be read"); }, 20000));
    QVERIFY(pane.shows("Anything you capture"));
    pane.program.behave(screen());
    QVERIFY(pane.shoot());
    // Its row takes the place of the words of an empty pane.
    QVERIFY(QTest::qWaitFor([&] { return pane.shows("Captures the screen") && !pane.shows("Anything you capture"); },
                            30000));
    pane.program.leave(Leftover::Pipe);
    QVERIFY(pane.shoot());
    QElapsedTimer stopping;
    stopping.start();
    QVERIFY(stopCleanly(pane.start->orvik));
    qInfo("exited %lld ms after SIGTERM", stopping.elapsed());
    QVERIFY2(stopping.elapsed() < 2000 * sanitizedPace, qPrintable(QString::number(stopping.elapsed())));
  }

  // "Screen" in the popover: the popover is off the screen by the time the
  // screenshot program starts, so it is not in the picture.
  void aShotFromThePopoverLeavesThePopoverOut() {
    QTemporaryDir home, bin;
    RealProgram::writeFile(home.filePath("config/orvik/defaults.json"),
                           R"({"app.hasLaunched": true, "spice.vantor.enabled": false, "spice.brumel.enabled": false,
                               "spice.ostrel.enabled": false, "spice.pellow.enabled": false,
                               "spice.lumbra.enabled": true})");
    // A maim that notes what the X server says of the popover as it starts.
    const QByteArray here = QFile::encodeName(bin.path());
    RealProgram::writeFile(bin.filePath("maim"), "#!/bin/sh\nxwininfo -id \"$(cat '" + here + "/popover')\" > '" +
                                                     here + "/seen.part'\nmv '" + here + "/seen.part' '" + here +
                                                     "/seen'\nexit 1\n");
    QFile(bin.filePath("maim")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env;
    env.insert("PATH", bin.path() + ':' + qEnvironmentVariable("PATH"));
    FaultRig::Start start(home.filePath("config"), env);
    // A click the moment the icon docks can come before the program listens.
    const std::optional<XWindow> popover = OpeningRig::openFromTray(1, popoverSize);
    QVERIFY(popover.has_value());
    RealProgram::writeFile(bin.filePath("popover"), popover->id.toUtf8());
    std::optional<QPoint> screen;
    QVERIFY(QTest::qWaitFor([&] { return (screen = ShotRig::find(*popover, "Screen")).has_value(); }, 30000));
    clickAt(*screen, 1);
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(bin.filePath("seen")); }, 10000));
    const QByteArray seen = FaultRig::contents(bin.filePath("seen"));
    QVERIFY2(seen.contains("Map State: IsUnMapped"), seen.constData());
    QVERIFY(stopCleanly(start.orvik));
  }

  // Past the twenty it keeps, a shot costs nothing: each one's picture goes
  // with it.
  void sixtyShotsCostWhatTwentyCost() {
    if (sanitizedPace > 1) QSKIP("AddressSanitizer keeps freed memory aside");
    ShotRig::Pane pane;
    QVERIFY(pane.open());
    pane.program.behave(screen());
    const auto take = [&](int count) {
      for (int i = 0; i < count; ++i) {
        if (!pane.shoot()) return false;
      }
      return ShotRig::settles(pane.pid());
    };
    QVERIFY(take(20));
    const qint64 twenty = ShotRig::statusKb(pane.pid(), "VmRSS");
    QVERIFY(take(40));
    const qint64 sixty = ShotRig::statusKb(pane.pid(), "VmRSS");
    qInfo("resident: %lld kB after 20 shots, %lld kB after 60", twenty, sixty);
    // Forty more shots held would be 160 MB; the heaps of the threads that
    // decode and read the shots keep a few pictures' worth for the next ones.
    constexpr qint64 shotKb = 1280 * 800 * 4 / 1024;
    QVERIFY2(sixty - twenty < 8 * shotKb, qPrintable(QString("%1 kB more").arg(sixty - twenty)));
    QVERIFY(stopCleanly(pane.start->orvik));
  }
};

QTEST_GUILESS_MAIN(TestShots)
#include "tst_shots.moc"

#include "FaultRig.h"

#include <QElapsedTimer>

using namespace RealProgram;

namespace {

// An X server of the test's own, so that killing it leaves the desktop alone.
struct PrivateX {
  QTemporaryDir dir;
  QProcess server;
  QString display;

  PrivateX() {
    // Xvfb picks a free display itself and writes its number to fd 3.
    server.start("sh", {"-c", "exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>\"$0\"",
                        dir.filePath("display")});
    const bool written = QTest::qWaitFor([&] {
      QFile f(dir.filePath("display"));
      return f.open(QIODevice::ReadOnly) && f.readAll().endsWith('\n');
    }, 10000);
    QFile f(dir.filePath("display"));
    if (written && f.open(QIODevice::ReadOnly)) display = ":" + QString::fromLatin1(f.readAll().trimmed());
  }
  ~PrivateX() {
    server.kill();
    server.waitForFinished();
  }
  bool windowShown(const QString& title) const {
    QProcess p;
    p.start("xwininfo", {"-display", display, "-root", "-tree"});
    p.waitForFinished(5000);
    return p.readAllStandardOutput().contains(title.toUtf8());
  }
};

}  // namespace

// The X server goes away under the running program (a crash of the display
// server, a lost remote display).
class TestXServerLoss : public QObject {
  Q_OBJECT
 private slots:
  void theProgramExitsAtOnceAndTheSettingsStay() {
    PrivateX x;
    QVERIFY(!x.display.isEmpty());
    QTemporaryDir home;
    const QString file = home.filePath("config/orvik/defaults.json");
    writeFile(file, R"({"app.hasLaunched": true, "stall.selection": "pellow", "vantor.collapsed": true})");
    QProcessEnvironment env;
    env.insert("DISPLAY", x.display);
    env.insert("ORVIK_OPEN_DASHBOARD", "");
    FaultRig::Start start(home.filePath("config"), env);
    // Up, with a window open: its views are live when the server goes.
    QTRY_VERIFY_WITH_TIMEOUT(x.windowShown("Orvik"), 10000);
    // What the program wrote so far (it stores its switches at start-up, some
    // of them after the window shows).
    QTRY_VERIFY_WITH_TIMEOUT(settings(file).contains("spice.brumel.enabled"), 10000);
    const QJsonObject before = settings(file);
    QElapsedTimer gone;
    x.server.kill();
    gone.start();
    QVERIFY(start.orvik.waitForFinished(5000));
    qInfo("exited %lld ms after the X server was killed", gone.elapsed());
    QVERIFY2(gone.elapsed() < 1000 * sanitizedPace, qPrintable(QString::number(gone.elapsed())));
    QCOMPARE(start.orvik.exitStatus(), QProcess::NormalExit);
    QVERIFY(start.orvik.exitCode() != 0);
    // A whole file, every value as it was.
    const QJsonObject after = settings(file);
    for (auto it = before.begin(); it != before.end(); ++it) QCOMPARE(after.value(it.key()), it.value());
  }
};

QTEST_GUILESS_MAIN(TestXServerLoss)
#include "tst_xserverloss.moc"

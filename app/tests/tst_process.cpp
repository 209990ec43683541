#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real executable: it stops through the normal quit path on each signal.
class TestProcess : public QObject {
  Q_OBJECT
 private slots:
  void stopsCleanlyOnSignal_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
  }
  void stopsCleanlyOnSignal() {
    QFETCH(int, signalNumber);
    QTemporaryDir home;
    QProcess orvik;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    orvik.setProcessEnvironment(env);
    orvik.start(ORVIK_EXECUTABLE, {});
    QVERIFY(orvik.waitForStarted());
    // The handler is in place before the lock is taken; a signal from then on
    // waits for the event loop and stops the program through the quit path.
    QTRY_VERIFY(QFile::exists(home.filePath("orvik.lock")));
    QCOMPARE(orvik.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(orvik.processId()), signalNumber);
    QVERIFY(orvik.waitForFinished(10000));
    QCOMPARE(orvik.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvik.exitCode(), 0);
  }

  void secondInstanceExitsAtOnce() {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(ORVIK_EXECUTABLE, {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY(QFile::exists(home.filePath("orvik.lock")));
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(ORVIK_EXECUTABLE, {});
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(second.readAllStandardError().contains("Orvik is already running"));
    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
  }
};

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real executable: it stops through the normal quit path on each signal.
class TestProcess : public QObject {
  Q_OBJECT

  // A start of its own: settings and runtime folder in `home`, no display.
  static QProcessEnvironment offscreenIn(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
  }

 private slots:
  // Answered before anything needs a display: none is given.
  void commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString version = QStringLiteral("Orvik %1\n").arg(ORVIK_VERSION);
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: orvik [options]" << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "--version" << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
    QTest::newRow("an unknown option") << QStringList{"--steep"} << 2 << ""
                                       << "Unknown option 'steep'.\nUsage: orvik [options]\n";
    QTest::newRow("an argument") << QStringList{"tea"} << 2 << "" << "Usage: orvik [options]";
  }
  void commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    QProcess orvik;
    orvik.setProcessEnvironment(env);
    orvik.start(ORVIK_EXECUTABLE, arguments);
    QVERIFY(orvik.waitForFinished(10000));
    QCOMPARE(orvik.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvik.exitCode(), status);
    const QString stdOut = QString::fromLocal8Bit(orvik.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(orvik.readAllStandardError());
    if (out.isEmpty()) QVERIFY(stdOut.isEmpty());
    else QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    if (err.isEmpty()) QVERIFY(stdErr.isEmpty());
    else QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
  }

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
    const QProcessEnvironment env = offscreenIn(home);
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
    const QProcessEnvironment env = offscreenIn(home);
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(ORVIK_EXECUTABLE, {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY(QFile::exists(home.filePath("orvik.lock")));
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(ORVIK_EXECUTABLE, {});
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(second.readAllStandardError().contains("Orvik is already running"));
    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
  }

  // A program whose shell module is missing or is no module says so, names
  // it, and stops with a failure rather than sit in the tray doing nothing.
  void withoutItsShellItSaysSo_data() {
    QTest::addColumn<QByteArray>("module");  // what lies where the module should
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a module") << QByteArray("tea leaves");
  }
  void withoutItsShellItSaysSo() {
    QFETCH(QByteArray, module);
    QTemporaryDir home;
    const QDir bin(home.filePath("bin"));
    QVERIFY(bin.mkpath("."));
    const QString copy = bin.filePath("orvik");
    QVERIFY(QFile::copy(ORVIK_EXECUTABLE, copy));
    const QString shell = QDir::cleanPath(bin.filePath(QFileInfo(ORVIK_EXECUTABLE).absoluteDir().relativeFilePath(ORVIK_SHELL_MODULE)));
    if (!module.isNull()) {
      QVERIFY(QDir().mkpath(QFileInfo(shell).absolutePath()));
      QFile file(shell);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(module);
    }
    const QProcessEnvironment env = offscreenIn(home);
    QProcess orvik;
    orvik.setProcessEnvironment(env);
    orvik.start(copy, {});
    QVERIFY(orvik.waitForFinished(10000));
    QCOMPARE(orvik.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvik.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(orvik.readAllStandardError());
    QVERIFY2(said.contains("Orvik cannot start without its shell module") && said.contains(shell), qPrintable(said));
    // Nothing of the settings was written.
    QVERIFY(!QFileInfo::exists(home.filePath("config/orvik")));
  }
};

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"

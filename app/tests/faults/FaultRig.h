#pragma once

#include "kit/testing/RealProgram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

// What the fault tests share: the test desktop's own commands, and one start
// of the real program with a configuration folder and a runtime folder (its
// lock and socket) of its own.
namespace FaultRig {

// scripts/desktop <command> on the desktop the tests run in.
inline bool desktop(const QString& command) {
  if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) return false;
  return QProcess::execute(qEnvironmentVariable("ORVIK_SOURCE_DIR") + "/scripts/desktop", {command}) == 0;
}

// A copy of the program in `folder`, with its shell module at its place
// beside it (a link to the one built) and none of the spices' modules. The
// copy's path; empty when it could not be made.
inline QString copyWithItsShellAlone(const QString& folder) {
  const QDir bin(folder + "/bin");
  const QString program = bin.filePath("orvik");
  const QString shell =
      QDir::cleanPath(bin.filePath(QFileInfo(ORVIK_EXECUTABLE).absoluteDir().relativeFilePath(ORVIK_SHELL_MODULE)));
  const bool made = bin.mkpath(".") && QDir().mkpath(QFileInfo(shell).absolutePath()) &&
                    QFile::copy(ORVIK_EXECUTABLE, program) && QFile::link(ORVIK_SHELL_MODULE, shell);
  return made ? program : QString();
}

struct Start {
  QTemporaryDir runtime;
  QProcess orvik;

  // `config` is XDG_CONFIG_HOME; `env` adds to or overrides the environment.
  // `inChild` runs in the child before the program (a resource limit, say).
  // `program` is the executable started (a copy somewhere else, say).
  explicit Start(const QString& config, const QProcessEnvironment& env = {},
                 int limitMs = RealProgram::turnLimitMs, std::function<void()> inChild = {},
                 const QString& program = ORVIK_EXECUTABLE) {
    QProcessEnvironment all = RealProgram::environment(config, runtime.path(), limitMs);
    for (const QString& key : env.keys()) all.insert(key, env.value(key));
    orvik.setProcessEnvironment(all);
    if (inChild) orvik.setChildProcessModifier(inChild);
    orvik.start(program, {});
    orvik.waitForStarted();
  }
  ~Start() {
    if (orvik.state() == QProcess::NotRunning) return;
    orvik.kill();
    orvik.waitForFinished();
  }
};

}  // namespace FaultRig

namespace FaultRig {

// The tray hider's divider: the second of our icons in the tray (the glass is made first).
inline std::optional<RealProgram::XWindow> divider() {
  const auto icons = RealProgram::dockedIconList();
  if (icons.size() != 2) return std::nullopt;
  return icons.last();
}

// A window's pixels as the X server shows them.
inline QByteArray picture(const QString& window) {
  QProcess grab;
  grab.start("import", {"-window", window, "-depth", "8", "rgb:-"});
  grab.waitForFinished(10000);
  return grab.readAllStandardOutput();
}

// The text a window shows, as a person would read it: grey, enlarged and
// inverted (light on dark reads badly), then recognised. Small red text
// reads whole only in the red channel alone.
inline QString readWindow(const QString& window, bool byRed = false) {
  QTemporaryDir dir;
  const QString shot = dir.filePath("shot.png");
  const QString page = dir.filePath("page.png");
  QProcess::execute("import", {"-window", window, shot});
  const QStringList grey = byRed ? QStringList{"-channel", "R", "-separate"} : QStringList{"-colorspace", "gray"};
  QProcess::execute("convert", QStringList{shot} + grey + QStringList{"-resize", "200%", "-negate", page});
  QProcess ocr;
  ocr.start("tesseract", {page, "stdout"});
  ocr.waitForFinished(30000);
  return QString::fromUtf8(ocr.readAllStandardOutput()).simplified();
}

// A message bus of the test's own at a fixed address, so that it can go and
// come back where its clients look for it.
struct Bus {
  QTemporaryDir dir;
  QProcess daemon;
  QString address = "unix:path=" + dir.filePath("bus");

  bool start() {
    QFile::remove(dir.filePath("bus"));  // a killed daemon leaves its socket behind
    daemon.start("dbus-daemon", {"--session", "--nofork", "--address=" + address, "--print-address=1"});
    return daemon.waitForReadyRead(10000);
  }
  void kill() {
    daemon.kill();
    daemon.waitForFinished();
  }
  ~Bus() { kill(); }
};

inline QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The libraries the process has mapped whose file names hold any of `names`.
inline QStringList mappedOf(qint64 pid, const QStringList& names) {
  QStringList found;
  for (const QByteArray& line : contents(QString("/proc/%1/maps").arg(pid)).split('\n')) {
    const QString file = QString::fromUtf8(line.mid(line.indexOf('/')));
    if (!line.contains('/') || found.contains(file)) continue;
    for (const QString& name : names) {
      if (file.section('/', -1).contains(name)) found << file;
    }
  }
  return found;
}

// Whether one of `mapped` is the module `fileName` at its place beside the
// program under test (the build tree's or an install's), not a copy elsewhere.
inline bool mapsFromBesideTheProgram(const QStringList& mapped, const QString& fileName) {
  const QString root = QFileInfo(QFileInfo(ORVIK_EXECUTABLE).absolutePath() + "/..").canonicalFilePath();
  return std::any_of(mapped.begin(), mapped.end(), [&](const QString& file) {
    return file.endsWith("/" + fileName) && QFileInfo(file).canonicalFilePath().startsWith(root);
  });
}

}  // namespace FaultRig

#pragma once

#include "kit/testing/RealProgram.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

struct Start {
  QTemporaryDir runtime;
  QProcess orvik;

  // `config` is XDG_CONFIG_HOME; `env` adds to or overrides the environment.
  // `inChild` runs in the child before the program (a resource limit, say).
  explicit Start(const QString& config, const QProcessEnvironment& env = {},
                 int limitMs = RealProgram::turnLimitMs, std::function<void()> inChild = {}) {
    QProcessEnvironment all = RealProgram::environment(config, runtime.path(), limitMs);
    for (const QString& key : env.keys()) all.insert(key, env.value(key));
    orvik.setProcessEnvironment(all);
    if (inChild) orvik.setChildProcessModifier(inChild);
    orvik.start(ORVIK_EXECUTABLE, {});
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

inline QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace FaultRig

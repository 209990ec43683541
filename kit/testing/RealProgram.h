#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <optional>

// The real orvik on the desktop, as a user meets it, for the tests that drive
// it from outside: its windows and tray icons as the X server lists them, its
// environment, its settings file and its stop.
namespace RealProgram {

inline QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(10000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct XWindow {
  QString id;
  QRect frame;  // absolute
};

// Orvik's top-level and tray windows.
inline QList<XWindow> windows() {
  static const QRegularExpression line(
      "(0x[0-9a-f]+) \"[^\"]*\": \\(\"orvik\" \"Orvik\"\\)\\s+(\\d+)x(\\d+)\\+-?\\d+\\+-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)");
  QList<XWindow> found;
  auto it = line.globalMatch(run("xwininfo", {"-root", "-tree"}));
  while (it.hasNext()) {
    const auto m = it.next();
    found.append({m.captured(1), QRect(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(),
                                       m.captured(3).toInt())});
  }
  return found;
}

inline bool isViewable(const QString& id) { return run("xwininfo", {"-id", id}).contains("IsViewable"); }

inline std::optional<XWindow> viewableOfSize(QSize size) {
  for (const XWindow& w : windows()) {
    if (w.frame.size() == size && isViewable(w.id)) return w;
  }
  return std::nullopt;
}

// The popover and the dashboard, by their sizes.
inline const QSize popoverSize{328, 420};
inline const QSize dashboardSize{960, 640};

// Every tray icon of ours that is docked: small, and inside the tray panel at
// the top of the screen.
inline QList<XWindow> trayIcons() {
  QList<XWindow> icons;
  for (const XWindow& w : windows()) {
    if (w.frame.width() > 64 || w.frame.height() > 64 || w.frame.width() <= 4 || w.frame.top() >= 40) continue;
    if (isViewable(w.id)) icons.append(w);
  }
  return icons;
}

// Our icons that the tray host (the test desktop's trayer) holds now, in the
// order they were made; one look at the host's window tree.
inline QList<XWindow> dockedIconList() {
  static const QRegularExpression host("(0x[0-9a-f]+) \"[^\"]*\": \\(\"panel\" \"trayer\"\\)");
  static QString panel;
  QString tree = panel.isEmpty() ? QString() : run("xwininfo", {"-id", panel, "-tree"});
  if (!tree.contains("Window id")) {  // none yet, or the host came back with another window
    const auto m = host.match(run("xwininfo", {"-root", "-tree"}));
    if (!m.hasMatch()) return {};
    panel = m.captured(1);
    tree = run("xwininfo", {"-id", panel, "-tree"});
  }
  static const QRegularExpression icon(
      "(0x[0-9a-f]+) \"[^\"]*\": \\(\"orvik\" \"Orvik\"\\)\\s+(\\d+)x(\\d+)\\+-?\\d+\\+-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)");
  QList<XWindow> icons;
  for (auto it = icon.globalMatch(tree); it.hasNext();) {
    const auto m = it.next();
    icons.append({m.captured(1), QRect(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(),
                                       m.captured(3).toInt())});
  }
  std::sort(icons.begin(), icons.end(),
            [](const XWindow& a, const XWindow& b) { return a.id.toULongLong(nullptr, 16) < b.id.toULongLong(nullptr, 16); });
  return icons;
}
inline int dockedIcons() { return int(dockedIconList().size()); }

// The shell's own icon. Spices may dock icons of their own, but the shell's is
// made first, before any spice, so its window has the lowest id.
inline std::optional<XWindow> trayIcon() {
  std::optional<XWindow> first;
  for (const XWindow& w : trayIcons()) {
    if (!first || w.id.toULongLong(nullptr, 16) < first->id.toULongLong(nullptr, 16)) first = w;
  }
  return first;
}

inline void clickAt(const QPoint& p, int button) {
  run("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", QString::number(button)});
}

inline QJsonObject settings(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVIK_REAL_PROGRAM_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ORVIK_REAL_PROGRAM_SANITIZED)
// The sanitizers' checks make the same work take several times as long: the
// limits stay the product's, at the sanitized build's pace.
inline constexpr int sanitizedPace = 5;
#else
inline constexpr int sanitizedPace = 1;
#endif

// No turn of the program's event loop may take longer than this, whatever
// the run does, its windows' first openings included.
inline constexpr int turnLimitMs = 50 * sanitizedPace;

// The environment of one start: the configuration under `config`, a runtime
// folder of its own (the lock and the socket), the real display, and the
// event loop watched: a turn over the limit makes the program fail its exit.
inline QProcessEnvironment environment(const QString& config, const QString& runtime, int limitMs = turnLimitMs) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", config);
  env.insert("XDG_RUNTIME_DIR", runtime);
  env.insert("ORVIK_WATCHDOG_MS", QString::number(limitMs));
  env.remove("QT_QPA_PLATFORM");
  return env;
}

// The resident memory of the process, in kilobytes; -1 when it is gone.
inline qint64 residentKb(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
  }
  return -1;
}

// Stops it with SIGTERM as a session's end does. True when it exited by itself
// with 0, which with the watch on also means no turn was over its limit; the
// watch's report is logged and kept in `report`, and what else it wrote on
// stderr goes to `said`.
inline bool stopCleanly(QProcess& orvik, QByteArray* said = nullptr, QByteArray* report = nullptr) {
  ::kill(static_cast<pid_t>(orvik.processId()), SIGTERM);
  if (!orvik.waitForFinished(10000)) return false;
  const QByteArray errors = orvik.readAllStandardError();
  for (const QByteArray& line : errors.split('\n')) {
    if (line.startsWith("event-loop turns")) {
      qInfo("orvik: %s", line.constData());
      if (report) *report = line;
    } else if (said && !line.isEmpty()) {
      *said += line + '\n';
    }
  }
  if (orvik.exitStatus() != QProcess::NormalExit || orvik.exitCode() != 0) {
    qWarning("orvik exited with %d: %s", orvik.exitCode(), errors.constData());
    return false;
  }
  return true;
}

}  // namespace RealProgram

#pragma once

#include "FaultRig.h"
#include "spices/Lumbra/testing/FakeCaptureProgram.h"

#include <QBuffer>
#include <QImage>

// The screenshot tool's fault tests: the real program on its pane, with a
// screenshot program of the test's own first on PATH.
namespace ShotRig {

// Where `word` shows in `window`, in the screen's coordinates, as a person
// would find it (see FaultRig::readWindow); none when it does not show.
inline std::optional<QPoint> find(const RealProgram::XWindow& window, const QString& word) {
  QTemporaryDir dir;
  const QString shot = dir.filePath("shot.png");
  const QString page = dir.filePath("page.png");
  QProcess::execute("import", {"-window", window.id, shot});
  QProcess::execute("convert", {shot, "-colorspace", "gray", "-resize", "200%", "-negate", page});
  QProcess ocr;
  ocr.start("tesseract", {page, "stdout", "tsv"});
  ocr.waitForFinished(60000);
  // level, page, block, paragraph, line, word, left, top, width, height, confidence, text
  for (const QByteArray& line : ocr.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() < 12 || QString::fromUtf8(fields[11]) != word) continue;
    const QPoint centre((fields[6].toInt() + fields[8].toInt() / 2) / 2, (fields[7].toInt() + fields[9].toInt() / 2) / 2);
    return window.frame.topLeft() + centre;
  }
  return std::nullopt;
}

inline QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// /proc/<pid>/status's figure for `key` (VmRSS, VmHWM), in kB.
inline qint64 statusKb(qint64 pid, const QByteArray& key) {
  for (const QByteArray& line : FaultRig::contents(QString("/proc/%1/status").arg(pid)).split('\n')) {
    if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
  }
  return -1;
}

// The processor time the process has spent, in clock ticks.
inline qint64 ticks(qint64 pid) {
  const QByteArray stat = FaultRig::contents(QString("/proc/%1/stat").arg(pid));
  const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// Once the process has done its work: a second in which it spent next to no
// processor time.
inline bool settles(qint64 pid, int timeoutMs = 120000) {
  qint64 last = ticks(pid);
  return QTest::qWaitFor([&] {
    QTest::qWait(1000);
    const qint64 now = ticks(pid);
    return std::exchange(last, now) + 5 >= now;
  }, timeoutMs);
}

// Of `names`, what the program has mapped up and at rest with the default
// spices; none when it did not dock, settle or stop cleanly.
inline std::optional<QStringList> mappedAtRest(const QStringList& names) {
  QTemporaryDir home;
  RealProgram::writeFile(home.filePath("config/orvik/defaults.json"), R"({"app.hasLaunched": true})");
  FaultRig::Start start(home.filePath("config"));
  if (!QTest::qWaitFor([] { return RealProgram::dockedIcons() > 0; }, 10000) || !settles(start.orvik.processId()))
    return std::nullopt;
  const QStringList mapped = FaultRig::mappedOf(start.orvik.processId(), names);
  if (!RealProgram::stopCleanly(start.orvik)) return std::nullopt;
  return mapped;
}

// The program with the screenshot tool on, its pane open in the dashboard,
// and maim played by `program`.
struct Pane {
  FakeCaptureProgram program;
  QTemporaryDir home;
  std::unique_ptr<FaultRig::Start> start;
  std::optional<RealProgram::XWindow> dashboard;
  std::optional<QPoint> wholeScreen;

  explicit Pane(const QString& executable = ORVIK_EXECUTABLE) {
    RealProgram::writeFile(home.filePath("config/orvik/defaults.json"),
                           R"({"app.hasLaunched": true, "stall.selection": "lumbra", "spice.lumbra.enabled": true})");
    QProcessEnvironment env;
    env.insert("ORVIK_OPEN_DASHBOARD", "");
    env.insert("PATH", program.folder() + ':' + qEnvironmentVariable("PATH"));
    start = std::make_unique<FaultRig::Start>(home.filePath("config"), env, RealProgram::turnLimitMs,
                                              std::function<void()>{}, executable);
  }
  // Up, with the pane showing its buttons.
  bool open() {
    return QTest::qWaitFor([&] { return (dashboard = RealProgram::viewableOfSize(RealProgram::dashboardSize)).has_value(); },
                           10000) &&
           QTest::qWaitFor([&] { return (wholeScreen = find(*dashboard, "Whole")).has_value(); }, 60000);
  }
  qint64 pid() const { return start->orvik.processId(); }
  // Clicks "Whole screen" and waits for the program to have been started.
  bool shoot() {
    const auto before = program.runs().size();
    RealProgram::clickAt(*wholeScreen, 1);
    return QTest::qWaitFor([&] { return program.runs().size() > before; }, 10000);
  }
  bool shows(const char* text) const { return FaultRig::readWindow(dashboard->id).contains(text); }
  // The pane's own line, small and red, reads whole only by its red.
  bool says(const char* text) const { return FaultRig::readWindow(dashboard->id, true).contains(text); }
};

}  // namespace ShotRig

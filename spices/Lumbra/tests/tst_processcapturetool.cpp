#include "spices/Lumbra/linux/ProcessCaptureTool.h"
#include "spices/Lumbra/testing/FakeCaptureProgram.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

#include <cerrno>
#include <memory>
#include <optional>

using Ending = FakeCaptureProgram::Ending;
using Leftover = FakeCaptureProgram::Leftover;
using Mode = CaptureTool::Mode;
Q_DECLARE_METATYPE(FakeCaptureProgram::Ending)
Q_DECLARE_METATYPE(std::optional<FakeCaptureProgram::Leftover>)

namespace {

QByteArray png(const QSize& size, const QColor& colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The head of a PNG file that claims `size`, and the start of its pixels.
QByteArray pngClaiming(const QSize& size) {
  const auto bigEndian = [](quint32 v) {
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
  };
  const auto chunk = [&](const QByteArray& typeAndData) {
    quint32 crc = 0xFFFFFFFF;
    for (const char b : typeAndData) {
      crc ^= quint8(b);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return bigEndian(quint32(typeAndData.size() - 4)) + typeAndData + bigEndian(~crc);
  };
  return QByteArray("\x89PNG\r\n\x1a\n", 8) +
         chunk("IHDR" + bigEndian(quint32(size.width())) + bigEndian(quint32(size.height())) +
               QByteArray("\x08\x02\x00\x00\x00", 5)) +
         chunk(QByteArray("IDAT\x78\x9c", 6)) + chunk("IEND");
}

bool processGone(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH; }

const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                     QFile::WriteUser | QFile::ExeUser;

// A tool that finds only the fake programs, with its private folder made in a
// folder of the test's own, whose name a shell would take apart.
struct Fixture {
  FakeCaptureProgram program;
  QTemporaryDir scratchParentHolder;
  QString scratchParent = QDir(scratchParentHolder.path()).filePath(QStringLiteral("with space; $(touch gotcha) *"));
  std::unique_ptr<ProcessCaptureTool> tool;
  std::stop_source quit;
  std::unique_ptr<QSignalSpy> captured, failed, unreadable, ended;

  explicit Fixture(const QStringList& names = {QStringLiteral("maim")}) : program(names) {
    QDir().mkpath(scratchParent);
    tool = std::make_unique<ProcessCaptureTool>(quit.get_token(), QStringList{program.folder()}, scratchParent);
    captured = std::make_unique<QSignalSpy>(tool.get(), &CaptureTool::captured);
    failed = std::make_unique<QSignalSpy>(tool.get(), &CaptureTool::failedToStart);
    unreadable = std::make_unique<QSignalSpy>(tool.get(), &CaptureTool::failedToRead);
    ended = std::make_unique<QSignalSpy>(tool.get(), &CaptureTool::ended);
  }
  // Starts a run; nothing may be reported before the event loop runs.
  bool start(Mode mode = Mode::Region) {
    tool->capture(mode);
    return captured->isEmpty() && failed->isEmpty() && unreadable->isEmpty() && ended->isEmpty();
  }
  bool runStarted(int count = 1) {
    return QTest::qWaitFor([&] { return program.runs().size() >= count; }, 10000);
  }
};

}  // namespace

// The screenshot program as a child process, played by a script of the test's own.
class TestProcessCaptureTool : public QObject {
  Q_OBJECT
 private slots:
  // `problem`: what the reason for a file that is no picture says; none
  // when there is nothing to say.
  void endsEveryWay_data() {
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<int>("status");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<std::optional<Leftover>>("leftover");
    QTest::addColumn<bool>("shot");
    QTest::addColumn<QString>("problem");
    const QByteArray red = png({64, 48}, Qt::red);
    const std::optional<Leftover> picture;
    QTest::newRow("a picture") << red << 0 << Ending::Exit << picture << true << "";
    QTest::newRow("Escape: status 1, no file") << QByteArray() << 1 << Ending::Exit << picture << false << "";
    QTest::newRow("a picture, but status 1") << red << 1 << Ending::Exit << picture << false << "";
    QTest::newRow("status 0, no file") << QByteArray() << 0 << Ending::Exit << picture << false << "";
    QTest::newRow("a crash after writing") << red << 0 << Ending::Crash << picture << false << "";
    QTest::newRow("status 0, not a picture") << QByteArray("not a picture\n") << 0 << Ending::Exit << picture << false
                                             << "Unsupported image format";
    QTest::newRow("a half-written picture") << red.left(red.size() / 2) << 0 << Ending::Exit << picture << false
                                            << "Unable to read image data";
    QTest::newRow("30000 × 30000 pixels") << pngClaiming({30000, 30000}) << 0 << Ending::Exit << picture << false
                                          << "the picture is 30000 × 30000 pixels, more than can be held";
    QTest::newRow("an empty file") << red << 0 << Ending::Exit << std::optional(Leftover::EmptyFile) << false
                                   << "the file is empty";
    QTest::newRow("a pipe") << red << 0 << Ending::Exit << std::optional(Leftover::Pipe) << false
                            << "it is not a regular file";
    QTest::newRow("a link to a picture") << red << 0 << Ending::Exit << std::optional(Leftover::Link) << false
                                         << "it is a symbolic link";
  }
  void endsEveryWay() {
    QFETCH(QByteArray, picture);
    QFETCH(int, status);
    QFETCH(Ending, ending);
    QFETCH(std::optional<Leftover>, leftover);
    QFETCH(bool, shot);
    QFETCH(QString, problem);
    Fixture f;
    f.program.behave(picture, status, ending);
    if (leftover) f.program.leave(*leftover);
    QVERIFY(f.start());
    QTRY_COMPARE_WITH_TIMEOUT(f.ended->count(), 1, 10000);
    QCOMPARE(f.captured->count(), shot ? 1 : 0);
    if (shot) QCOMPARE(f.captured->first().first().value<QImage>().pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(f.failed->count(), 0);
    QCOMPARE(f.unreadable->count(), problem.isEmpty() ? 0 : 1);
    if (!problem.isEmpty()) QCOMPARE(f.unreadable->first().first().toString(), problem);

    // The file was named for this run, in a private folder, and left to the
    // program to make; it is gone however the run ended.
    const auto runs = f.program.runs();
    QCOMPARE(runs.size(), 1);
    const QFileInfo file(runs[0].file());
    QVERIFY(!runs[0].fileExisted);
    QVERIFY2(QRegularExpression("^orvik-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\.png$").match(file.fileName()).hasMatch(),
             qPrintable(file.fileName()));
    QCOMPARE(QFileInfo(file.absolutePath()).permissions(), ownerOnly);
    QCOMPARE(QFileInfo(file.absolutePath()).absolutePath(), f.scratchParent);
    QVERIFY(!file.exists() && !file.isSymLink());
    QTest::qWait(0);
    QCOMPARE(f.ended->count(), 1);
  }

  // A run that leaves a pipe holds up neither the next run nor the end.
  void aPipeHoldsUpNothing() {
    Fixture f;
    f.program.leave(Leftover::Pipe);
    f.start(Mode::Screen);
    QTRY_COMPARE_WITH_TIMEOUT(f.ended->count(), 1, 10000);
    f.program.behave(png({8, 8}, Qt::blue));
    f.start(Mode::Screen);
    QTRY_COMPARE_WITH_TIMEOUT(f.ended->count(), 2, 10000);
    QCOMPARE(f.unreadable->count(), 1);
    QCOMPARE(f.captured->count(), 1);
    f.program.leave(Leftover::Pipe);
    f.start(Mode::Screen);
    QTRY_COMPARE_WITH_TIMEOUT(f.program.runs().size(), 3, 10000);
    f.tool.reset();  // whether or not its file is being looked at
  }

  void startsTheFirstProgramThereIsWithoutAShell_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("maim before scrot") << QStringList{"scrot", "maim"} << Mode::Window << "maim"
                                       << QStringList{"-s", "-u", "-t", "9999999"};
    QTest::newRow("scrot without maim") << QStringList{"scrot"} << Mode::Window << "scrot" << QStringList{"-s", "-b"};
  }
  void startsTheFirstProgramThereIsWithoutAShell() {
    QFETCH(QStringList, installed);
    QFETCH(Mode, mode);
    QFETCH(QString, started);
    QFETCH(QStringList, options);
    Fixture f(installed);
    f.program.behave(png({8, 8}, Qt::blue));
    QVERIFY(f.start(mode));
    QTRY_COMPARE_WITH_TIMEOUT(f.captured->count(), 1, 10000);
    const auto run = f.program.runs().value(0);
    QCOMPARE(run.program, started);
    QCOMPARE(run.arguments.mid(0, run.arguments.size() - 1), options);
    // The folder's odd name reached the program whole, and ran nothing.
    QVERIFY(run.file().startsWith(f.scratchParent + u'/'));
    QVERIFY(!QFileInfo::exists(QDir(f.scratchParentHolder.path()).filePath("gotcha")));
  }

  void reportsALaunchFailureWithTheProgramsName_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("broken");
    QTest::newRow("none installed") << QStringList{"something-else"} << false;
    QTest::newRow("maim cannot be executed") << QStringList{"maim"} << true;
  }
  void reportsALaunchFailureWithTheProgramsName() {
    QFETCH(QStringList, installed);
    QFETCH(bool, broken);
    Fixture f(installed);
    if (broken) f.program.breakInterpreter();
    QVERIFY(f.start());
    QTRY_COMPARE_WITH_TIMEOUT(f.ended->count(), 1, 10000);
    QCOMPARE(f.failed->count(), 1);
    QCOMPARE(f.failed->first()[0].toString(), QString("maim"));
    QVERIFY(!f.failed->first()[1].toString().isEmpty());
    QCOMPARE(f.captured->count(), 0);
    // No file of the run's stays behind in the private folder.
    QDir scratch(f.scratchParent);
    for (const QString& folder : scratch.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QCOMPARE(QDir(scratch.filePath(folder)).entryList(QDir::Files), QStringList());
    }
  }

  void endsARunStillWaitingForTheUser_data() {
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("at quit") << false;
    QTest::newRow("with its owner") << true;
  }
  void endsARunStillWaitingForTheUser() {
    QFETCH(bool, destroyed);
    Fixture f;
    // The program has begun writing its file when it is ended.
    f.program.behave(png({8, 8}, Qt::green), 0, Ending::Wait);
    QVERIFY(f.start());
    QVERIFY(f.runStarted());
    const auto run = f.program.runs().first();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(run.file()), 10000);
    QCOMPARE(f.ended->count(), 0);

    if (destroyed) {
      f.tool.reset();
      QVERIFY(!QFileInfo::exists(QFileInfo(run.file()).absolutePath()));
    } else {
      f.quit.request_stop();
    }
    QVERIFY(processGone(run.pid));
    QVERIFY(!QFileInfo::exists(run.file()));
    QTest::qWait(0);
    QCOMPARE(f.captured->count(), 0);
    QCOMPARE(f.ended->count(), 0);
  }

  void runsSeveralAtOnce() {
    Fixture f;
    f.program.behave(png({8, 8}, Qt::blue));
    f.start();
    f.start(Mode::Screen);
    QTRY_COMPARE_WITH_TIMEOUT(f.ended->count(), 2, 10000);
    QCOMPARE(f.captured->count(), 2);
    const auto runs = f.program.runs();
    QCOMPARE(runs.size(), 2);
    QVERIFY(runs[0].file() != runs[1].file());
    QVERIFY(!QFileInfo::exists(runs[0].file()) && !QFileInfo::exists(runs[1].file()));
  }

  void makesItsFolderInTheRuntimeFolder_data() {
    QTest::addColumn<bool>("runtimeSet");
    QTest::newRow("XDG_RUNTIME_DIR") << true;
    QTest::newRow("no XDG_RUNTIME_DIR: the temporary directory") << false;
  }
  void makesItsFolderInTheRuntimeFolder() {
    QFETCH(bool, runtimeSet);
    QTemporaryDir runtime;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeSet) {
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    } else {
      qunsetenv("XDG_RUNTIME_DIR");
    }
    FakeCaptureProgram program;
    program.behave({}, 1);
    ProcessCaptureTool tool({}, {program.folder()});
    QSignalSpy ended(&tool, &CaptureTool::ended);
    tool.capture(Mode::Screen);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    qputenv("XDG_RUNTIME_DIR", saved);
    const QString folder = QFileInfo(program.runs().value(0).file()).absolutePath();
    QCOMPARE(QFileInfo(folder).absolutePath(), runtimeSet ? runtime.path() : QDir::tempPath());
    QCOMPARE(QFileInfo(folder).permissions(), ownerOnly);
  }
};

QTEST_GUILESS_MAIN(TestProcessCaptureTool)
#include "tst_processcapturetool.moc"

#include "spices/Lumbra/ProcessCaptureTool.h"

#include "kit/Workers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUuid>

#include <array>

namespace {

// Each program's words for each mode, in the order of CaptureTool::Mode. Never
// the pointer in the picture: maim draws it unless told -u, scrot only with -p.
// maim's huge tolerance turns any drag into a click, and a click picks the
// window under it; scrot -s picks a window on a click by itself (-b keeps its frame).
const std::array<std::array<QStringList, 3>, 2>& argumentTable() {
  static const std::array<std::array<QStringList, 3>, 2> table{{
      {{{"-s", "-u"}, {"-s", "-u", "-t", "9999999"}, {"-u"}}},  // maim
      {{{"-s"}, {"-s", "-b"}, {}}},                             // scrot
  }};
  return table;
}

// Decodes pictures off the main thread. One thread, so shots come back in the
// order their programs exited; it outlives every tool, so going never waits.
QThreadPool& decoder() {
  struct Pool : QThreadPool {
    Pool() { setMaxThreadCount(1); }
  };
  static Pool pool;
  return pool;
}

}  // namespace

QImage takeShot(const QString& file) {
  const QImage image = QImageReader(file).read();
  QFile::remove(file);
  return image;
}

QString CaptureProgram::name() const {
  return kind == Kind::Maim ? QStringLiteral("maim") : QStringLiteral("scrot");
}

std::optional<CaptureProgram> CaptureProgram::find(const QStringList& searchPaths) {
  for (const Kind kind : {Kind::Maim, Kind::Scrot}) {
    CaptureProgram program{kind, {}};
    program.path = QStandardPaths::findExecutable(program.name(), searchPaths);
    if (!program.path.isEmpty()) return program;
  }
  return std::nullopt;
}

QStringList CaptureProgram::arguments(Kind kind, CaptureTool::Mode mode, const QString& file) {
  QStringList args = argumentTable()[static_cast<size_t>(kind)][static_cast<size_t>(mode)];
  args << file;
  return args;
}

ProcessCaptureTool::ProcessCaptureTool(QStringList searchPaths, QString scratchParent, QObject* parent)
    : CaptureTool(parent),
      searchPaths_(std::move(searchPaths)),
      scratchParent_(std::move(scratchParent)),
      handback_(Handback::to(this)) {
  if (auto* app = QCoreApplication::instance()) {
    connect(app, &QCoreApplication::aboutToQuit, this, &ProcessCaptureTool::endAll);
  }
}

ProcessCaptureTool::~ProcessCaptureTool() {
  handback_->close();
  endAll();
}

void ProcessCaptureTool::capture(Mode mode) {
  const auto program = CaptureProgram::find(searchPaths_);
  if (!program) return failLater(QStringLiteral("maim"), tr("Neither maim nor scrot is installed."));
  if (!ensureScratch()) return failLater(program->name(), tr("There is no private folder to put the shot in."));

  // Named, never created: the program makes the file itself.
  const QString file = QDir(scratch_->path())
                           .filePath(QStringLiteral("orvik-%1.png")
                                         .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()));
  auto* process = new QProcess(this);
  process->setProgram(program->path);
  process->setArguments(CaptureProgram::arguments(program->kind, mode, file));
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
    exited(process, status == QProcess::NormalExit && code == 0);
  });
  // A program that cannot be executed reports only this, never finished();
  // a failed fork reports it from inside start(), so it is handled later.
  connect(process, &QProcess::errorOccurred, this, [this, process, name = program->name()](QProcess::ProcessError e) {
    if (e != QProcess::FailedToStart) return;
    QMetaObject::invokeMethod(
        this, [this, process, name, reason = process->errorString()] { failed(process, name, reason); },
        Qt::QueuedConnection);
  });
  runs_.append({process, file});
  process->start();
}

void ProcessCaptureTool::endAll() {
  for (const Run& run : std::exchange(runs_, {})) {
    run.process->disconnect(this);
    if (run.process->state() != QProcess::NotRunning) {
      run.process->kill();
      run.process->waitForFinished();
    }
    delete run.process;
    QFile::remove(run.file);
  }
}

void ProcessCaptureTool::failLater(const QString& tool, const QString& reason) {
  QMetaObject::invokeMethod(
      this,
      [this, tool, reason] {
        emit failedToStart(tool, reason);
        emit ended();
      },
      Qt::QueuedConnection);
}

void ProcessCaptureTool::exited(QProcess* process, bool succeeded) {
  const auto file = take(process);
  if (!file) return;
  if (!succeeded) {
    QFile::remove(*file);
    emit ended();
    return;
  }
  decoder().start([handback = handback_, self = this, file = *file] {
    const QImage image = takeShot(file);
    handback->post([self, image] {
      if (!image.isNull()) emit self->captured(image);
      emit self->ended();
    });
  });
}

void ProcessCaptureTool::failed(QProcess* process, const QString& tool, const QString& reason) {
  const auto file = take(process);
  if (!file) return;  // ended by endAll() meanwhile
  QFile::remove(*file);
  emit failedToStart(tool, reason);
  emit ended();
}

std::optional<QString> ProcessCaptureTool::take(QProcess* process) {
  std::optional<QString> file;
  runs_.removeIf([&](const Run& run) {
    if (run.process != process) return false;
    file = run.file;
    return true;
  });
  if (file) process->deleteLater();
  return file;
}

bool ProcessCaptureTool::ensureScratch() {
  if (scratch_ && scratch_->isValid() && QDir(scratch_->path()).exists()) return true;
  QStringList places{scratchParent_};
  if (scratchParent_.isEmpty()) places = {qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath()};
  for (const QString& place : places) {
    if (place.isEmpty()) continue;
    // QTemporaryDir makes the folder under a random name, readable by us alone.
    auto dir = std::make_unique<QTemporaryDir>(QDir(place).filePath(QStringLiteral("orvik-shots-XXXXXX")));
    if (dir->isValid()) {
      scratch_ = std::move(dir);
      return true;
    }
  }
  return false;
}

#include "spices/Lumbra/linux/ProcessCaptureTool.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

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

// The most the image reader holds of one picture, in bytes: no file larger
// than that can be a picture it takes.
qint64 allocationLimit() {
  const int mb = QImageReader::allocationLimit();
  return qint64(mb > 0 ? mb : 256) * 1024 * 1024;
}

struct Closing {
  int fd;
  ~Closing() { ::close(fd); }
};

// The whole file, or why not: never follows a link, never waits on a pipe.
TakenShot readFile(const QString& file, QByteArray& bytes, const std::stop_token& stop) {
  const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};  // no picture taken
    if (errno == ELOOP) return {{}, ProcessCaptureTool::tr("it is a symbolic link")};
    return {{}, qt_error_string(errno)};
  }
  const Closing closing{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return {{}, qt_error_string(errno)};
  if (!S_ISREG(info.st_mode)) return {{}, ProcessCaptureTool::tr("it is not a regular file")};
  if (info.st_size == 0) return {{}, ProcessCaptureTool::tr("the file is empty")};
  if (info.st_size > allocationLimit()) {
    return {{}, ProcessCaptureTool::tr("the file is larger than %1 MB").arg(allocationLimit() / (1024 * 1024))};
  }
  bytes.resize(qsizetype(info.st_size));
  qsizetype got = 0;
  while (got < bytes.size()) {
    if (stop.stop_requested()) return {};
    const ssize_t n = ::read(fd, bytes.data() + got, size_t(qMin<qsizetype>(bytes.size() - got, 1 << 20)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {{}, qt_error_string(errno)};
    if (n == 0) break;  // shorter than it was: what is there is decoded
    got += n;
  }
  bytes.resize(got);
  return {};
}

}  // namespace

TakenShot ProcessCaptureTool::takeShot(const QString& file, std::stop_token stop) {
  QByteArray bytes;
  TakenShot shot = readFile(file, bytes, stop);
  QFile::remove(file);
  if (bytes.isEmpty() || stop.stop_requested()) return shot;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (size.isValid() && qint64(size.width()) * size.height() * 4 > allocationLimit()) {
    return {{}, tr("the picture is %1 × %2 pixels, more than can be held").arg(size.width()).arg(size.height())};
  }
  if (!reader.read(&shot.image)) return {{}, reader.errorString()};
  return shot;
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

ProcessCaptureTool::ProcessCaptureTool(std::stop_token quit, QStringList searchPaths, QString scratchParent,
                                       QObject* parent)
    : CaptureTool(parent),
      searchPaths_(std::move(searchPaths)),
      scratchParent_(std::move(scratchParent)),
      handback_(Handback::to(this)),
      decoder_(1, quit) {
  // A selection still waiting ends with the program; quit fires on the main thread.
  onQuit_.emplace(std::move(quit), std::function<void()>([this] {
                    QMetaObject::invokeMethod(this, &ProcessCaptureTool::endAll, Qt::AutoConnection);
                  }));
}

ProcessCaptureTool::~ProcessCaptureTool() {
  onQuit_.reset();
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
  decoder_.run([handback = handback_, self = this, file = *file](std::stop_token stop) {
    const TakenShot shot = takeShot(file, stop);
    handback->post([self, shot] {
      if (!shot.image.isNull()) {
        emit self->captured(shot.image);
      } else if (!shot.problem.isEmpty()) {
        emit self->failedToRead(shot.problem);
      }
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

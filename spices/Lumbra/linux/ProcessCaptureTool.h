#pragma once

#include "kit/Workers.h"
#include "spices/Lumbra/CaptureTool.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QProcess;
class QTemporaryDir;

// A screenshot program on PATH: maim (its choice of region or window is slop's)
// or, when maim is missing, scrot.
struct CaptureProgram {
  enum class Kind { Maim, Scrot };
  Kind kind = Kind::Maim;
  QString path;

  QString name() const;
  // The first of maim and scrot found in `searchPaths` (PATH when empty).
  static std::optional<CaptureProgram> find(const QStringList& searchPaths = {});
  // What the program is started with for `mode`; the picture's file comes last.
  static QStringList arguments(Kind kind, CaptureTool::Mode mode, const QString& file);
};

// What a run left in its file: the picture, or why there is none. Neither
// when there was no file at all (the user cancelled) or reading was stopped.
struct TakenShot {
  QImage image;
  QString problem;
};

// Runs the screenshot program as a child process, without a shell, once per
// shot. Each run's picture goes to a file of an unguessable name in a private
// folder (0700, in $XDG_RUNTIME_DIR or else the temporary directory); the
// program creates the file itself (scrot would not overwrite one), and it is
// removed however the run ends. An interactive run takes as long as the user
// does, holding nothing while it waits.
class ProcessCaptureTool final : public CaptureTool {
  Q_OBJECT
 public:
  // `quit` ends every run still under way; `searchPaths`: where the program is
  // looked for (empty: PATH); `scratchParent`: where the private folder is
  // made (empty: $XDG_RUNTIME_DIR, else the temporary directory).
  explicit ProcessCaptureTool(std::stop_token quit = {}, QStringList searchPaths = {}, QString scratchParent = {},
                              QObject* parent = nullptr);
  ~ProcessCaptureTool() override;

  void capture(Mode mode) override;

  // Ends every run still under way and removes its file, reporting nothing;
  // also done at quit and when the tool is destroyed.
  void endAll();

  // The picture a run left in `file`, which is removed either way. Only a
  // regular file no larger than the image reader may hold is read, and
  // nothing the program left there can make the read wait: a pipe, a device
  // or a link in its place is refused. Gives up once `stop` fires.
  static TakenShot takeShot(const QString& file, std::stop_token stop = {});

 private:
  struct Run {
    QProcess* process;
    QString file;
  };
  void failLater(const QString& tool, const QString& reason);
  void exited(QProcess* process, bool succeeded);
  void failed(QProcess* process, const QString& tool, const QString& reason);
  // The run's file, when the run is still held; forgets it.
  std::optional<QString> take(QProcess* process);
  bool ensureScratch();

  QStringList searchPaths_;
  QString scratchParent_;
  std::unique_ptr<QTemporaryDir> scratch_;
  QList<Run> runs_;
  std::shared_ptr<Handback> handback_;
  // One thread, so shots come back in the order their programs exited; gone
  // before the scratch folder, whose files it reads.
  Workers decoder_;
  std::optional<std::stop_callback<std::function<void()>>> onQuit_;
};

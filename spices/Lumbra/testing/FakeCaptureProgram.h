#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// A stand-in for maim or scrot on disk: a shell script, installed under each
// of `names` in a folder of its own (the search path to give
// ProcessCaptureTool). Every run records how it was started, writes the
// picture bytes to the file it was given when there are any, and then ends
// as told.
class FakeCaptureProgram {
 public:
  enum class Ending {
    Exit,   // with `status`
    Crash,  // killed by a signal
    Wait,   // as a user who never chooses: until it is ended
  };
  struct Run {
    qint64 pid = 0;
    QString program;  // the name it was started under
    QStringList arguments;
    bool fileExisted = false;  // the file was there before the program wrote it
    QString file() const { return arguments.value(arguments.size() - 1); }
  };

  explicit FakeCaptureProgram(const QStringList& names = {QStringLiteral("maim")});

  QString folder() const { return dir_.path(); }
  // Sets what every later run does.
  void behave(const QByteArray& picture, int status = 0, Ending ending = Ending::Exit);
  // What a run leaves in place of a picture before it exits with 0.
  enum class Leftover {
    EmptyFile,
    Pipe,  // a FIFO nobody writes to
    Link,  // a symbolic link to a picture
  };
  void leave(Leftover leftover);
  // Makes the programs executable files that cannot be executed.
  void breakInterpreter();
  // The runs started so far, oldest first.
  QList<Run> runs() const;

 private:
  QByteArray recording() const;
  void install(const QByteArray& script);
  QStringList names_;
  QTemporaryDir dir_;
};

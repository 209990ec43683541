#include "spices/Lumbra/testing/FakeCaptureProgram.h"

#include <QDir>
#include <QFile>

#include <algorithm>

FakeCaptureProgram::FakeCaptureProgram(const QStringList& names) : names_(names) {
  QDir(dir_.path()).mkdir(QStringLiteral("runs"));
  behave({});
}

void FakeCaptureProgram::behave(const QByteArray& picture, int status, Ending ending) {
  QFile bytes(QDir(dir_.path()).filePath(QStringLiteral("picture")));
  if (bytes.open(QIODevice::WriteOnly)) bytes.write(picture);
  bytes.close();
  const QByteArray here = QFile::encodeName(dir_.path());
  QByteArray script = recording();
  if (!picture.isEmpty()) script += "cat '" + here + "/picture' > \"$file\"\n";
  switch (ending) {
    case Ending::Exit: script += "exit " + QByteArray::number(status) + "\n"; break;
    case Ending::Crash: script += "kill -SEGV $$\n"; break;
    case Ending::Wait: script += "exec sleep 600\n"; break;
  }
  install(script);
}

void FakeCaptureProgram::leave(Leftover leftover) {
  const QByteArray here = QFile::encodeName(dir_.path());
  QByteArray script = recording();
  switch (leftover) {
    case Leftover::EmptyFile: script += ": > \"$file\"\n"; break;
    case Leftover::Pipe: script += "mkfifo \"$file\"\n"; break;
    case Leftover::Link: script += "ln -s '" + here + "/picture' \"$file\"\n"; break;
  }
  install(script + "exit 0\n");
}

// The start of every script: the file is the last argument, and each run is
// recorded in a file of its own (runs may overlap), whole once it has its name.
QByteArray FakeCaptureProgram::recording() const {
  const QByteArray here = QFile::encodeName(dir_.path());
  return "#!/bin/sh\n"
         "for file; do :; done\n"
         "existed=0; [ -e \"$file\" ] && existed=1\n"
         "{ printf '%s\\n' \"$(basename \"$0\")\" \"$existed\"; printf '%s\\n' \"$@\"; } > '" + here + "/runs/'$$.part\n"
         "mv '" + here + "/runs/'$$.part '" + here + "/runs/'$$\n";
}

void FakeCaptureProgram::breakInterpreter() { install("#!/nonexistent/interpreter\n"); }

void FakeCaptureProgram::install(const QByteArray& script) {
  for (const QString& name : names_) {
    QFile file(QDir(dir_.path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly)) continue;
    file.write(script);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

QList<FakeCaptureProgram::Run> FakeCaptureProgram::runs() const {
  QList<Run> runs;
  const QDir records(QDir(dir_.path()).filePath(QStringLiteral("runs")));
  for (const QString& name : records.entryList(QDir::Files)) {
    if (name.endsWith(QLatin1String(".part"))) continue;
    QFile record(records.filePath(name));
    if (!record.open(QIODevice::ReadOnly)) continue;
    QStringList lines = QString::fromUtf8(record.readAll()).split(u'\n');
    lines.removeLast();  // after the last line break
    if (lines.size() < 2) continue;
    Run run;
    run.pid = name.toLongLong();
    run.program = lines.takeFirst();
    run.fileExisted = lines.takeFirst() == QLatin1String("1");
    run.arguments = lines;
    runs << run;
  }
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.pid < b.pid; });
  return runs;
}

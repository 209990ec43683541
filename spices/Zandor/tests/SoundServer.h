#pragma once

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The real sound server the desktop tests run against: the test desktop's
// PulseAudio, or the PipeWire server that pipewire-desktop starts, which then
// names its own script for stopping and starting it. Its devices: the sinks
// "speakers" (Built-in Speakers, the default) and "headphones" (USB
// Headphones), and the source "microphone" (Built-in Microphone, the default).
namespace SoundServer {

// How long the server may take to react; generous, since a loaded machine is slow.
inline constexpr int timeout = 10000;

// pactl, the tests' own witness of the server; empty when it fails.
inline QString pactl(const QStringList& args) {
  QProcess p;
  p.start("pactl", args);
  if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The raw channel volumes pactl reports for a sink.
inline QList<int> channelVolumes(const QString& sink) {
  QList<int> out;
  auto it = QRegularExpression(R"((\d+) /)").globalMatch(pactl({"get-sink-volume", sink}));
  while (it.hasNext()) out << it.next().captured(1).toInt();
  return out;
}

inline bool onPipeWire() { return qEnvironmentVariable("ORVIK_SOUND_SERVER") == "pipewire"; }

// Runs the server script's "sound-stop" or "sound-start": the devices and
// defaults come back as at the desktop's start.
inline bool control(const char* command) {
  QString script = qEnvironmentVariable("ORVIK_SOUND_SERVER_SCRIPT");
  if (script.isEmpty()) script = qEnvironmentVariable("ORVIK_SOURCE_DIR") + "/scripts/desktop";
  return QProcess::execute(script, {command}) == 0;
}

// The server's own process, from the pid file both servers write.
inline qint64 pid() {
  QFile file(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/pid");
  return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// Puts back the defaults, volumes and mutes a test may have changed.
inline void restore() {
  pactl({"set-default-sink", "speakers"});
  pactl({"set-default-source", "microphone"});
  for (const char* sink : {"speakers", "headphones"}) {
    pactl({"set-sink-volume", sink, "100%"});
    pactl({"set-sink-mute", sink, "0"});
  }
}

// A null sink loaded for one test and unloaded at its end.
class ProbeSink {
 public:
  ProbeSink(const QString& name, const QString& properties)
      : module_(pactl({"load-module", "module-null-sink", "sink_name=" + name,
                       "sink_properties=\"" + properties + "\""})) {}
  ~ProbeSink() { unload(); }
  ProbeSink(const ProbeSink&) = delete;
  ProbeSink& operator=(const ProbeSink&) = delete;
  bool loaded() const { return !module_.isEmpty(); }
  void unload() {
    if (loaded()) pactl({"unload-module", module_});
    module_.clear();
  }

 private:
  QString module_;
};

}  // namespace SoundServer

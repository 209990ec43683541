#pragma once

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <functional>

// A procfs stand-in: stat and meminfo files in a temporary folder, rewritten by
// rename so a reader on another thread sees either the old file or the new one.
struct ProcFixture {
  struct Cpu {
    quint64 user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0, guest = 0;
  };
  static constexpr quint64 totalBytes = quint64(16) << 30;

  QTemporaryDir dir;
  std::atomic<quint64> physical{totalBytes};

  ProcFixture() {
    writeStat(Cpu{100, 10, 50, 1000});
    writeMeminfo({{"MemTotal", 16777216}, {"MemAvailable", 12582912}, {"Unevictable", 1024},
                  {"SUnreclaim", 2048}, {"KernelStack", 512}, {"PageTables", 512}, {"Zswap", 0}});
  }

  QString root() const { return dir.path(); }
  std::function<quint64()> physicalMemory() {
    return [this] { return physical.load(); };
  }

  void writeStat(const Cpu& c) {
    writeText("stat", QStringLiteral("cpu  %1 %2 %3 %4 %5 %6 %7 %8 %9 0\n"
                                     "cpu0 1 2 3 4 5 6 7 8 9 0\nintr 12345 0 0\nctxt 99\n")
                          .arg(c.user).arg(c.nice).arg(c.system).arg(c.idle).arg(c.iowait)
                          .arg(c.irq).arg(c.softirq).arg(c.steal).arg(c.guest));
  }
  void writeMeminfo(const QMap<QString, quint64>& kB) {
    QString text;
    for (auto it = kB.cbegin(); it != kB.cend(); ++it) {
      // As the kernel writes it: "MemTotal:       16303908 kB".
      text += (it.key() + u':').leftJustified(16) + QString::number(it.value()).rightJustified(8) + " kB\n";
    }
    writeText("meminfo", text);
  }
  void writeText(const QString& name, const QString& text) {
    const QString path = dir.filePath(name);
    QFile tmp(path + ".new");
    if (!tmp.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write fixture");
    tmp.write(text.toLatin1());
    tmp.close();
    if (::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
      qFatal("cannot move fixture");
    }
  }
  void remove(const QString& name) { QFile::remove(dir.filePath(name)); }
};

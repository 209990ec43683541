#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <optional>

// One reading of the machine: the processor's busy share since the reader's
// previous reading, and memory at this moment.
struct Vitals {
  Q_GADGET
  QML_VALUE_TYPE(vitals)
  Q_PROPERTY(double cpu MEMBER cpu)
  Q_PROPERTY(double memoryUsed READ memoryUsedValue)
  Q_PROPERTY(double memoryTotal READ memoryTotalValue)
  Q_PROPERTY(double memoryPressure MEMBER memoryPressure)
  Q_PROPERTY(double memoryFraction READ memoryFraction)

 public:
  double cpu = 0;
  quint64 memoryUsed = 0;
  quint64 memoryTotal = 0;
  double memoryPressure = 0;

  // Used over total, not clamped; 0 without a total.
  double memoryFraction() const {
    return memoryTotal == 0 ? 0.0 : double(memoryUsed) / double(memoryTotal);
  }
  bool isEmpty() const { return *this == Vitals{}; }
  bool operator==(const Vitals&) const = default;

 private:
  // QML numbers are doubles; byte counts stay exact up to 8 PB.
  double memoryUsedValue() const { return double(memoryUsed); }
  double memoryTotalValue() const { return double(memoryTotal); }
};

// Reads processor ticks and memory from procfs. Each reader keeps its own tick
// baseline, so it measures the processor since its own previous read(); read()
// may be called from any thread.
class VitalsReader final {
 public:
  using PhysicalMemory = std::function<quint64()>;

  // `procRoot` is where procfs is mounted; tests point it at fixture files.
  explicit VitalsReader(QString procRoot = QStringLiteral("/proc"),
                        PhysicalMemory physicalMemory = systemPhysicalMemory);
  VitalsReader(const VitalsReader&) = delete;
  VitalsReader& operator=(const VitalsReader&) = delete;

  Vitals read();

  // The machine's physical memory in bytes (sysconf), 0 when unknown.
  static quint64 systemPhysicalMemory();

  struct Ticks {
    quint64 user = 0;
    quint64 system = 0;
    quint64 idle = 0;
    quint64 nice = 0;
  };

 private:
  double readCPU();
  void readMemory(Vitals& into) const;

  // The start of one file, read afresh each time (procfs answers from
  // memory: no read waits on a disk). Procfs writes a file's text anew at
  // every read from its start, so the file stays open between reads; one
  // replaced by a rename (a test's fixture) is opened again. Reads from
  // several threads take turns.
  class StartOfFile {
   public:
    explicit StartOfFile(QByteArray path) : path_(std::move(path)) {}
    ~StartOfFile();
    StartOfFile(const StartOfFile&) = delete;
    StartOfFile& operator=(const StartOfFile&) = delete;
    // Up to N bytes from the start, or nothing when the file cannot be read.
    template <size_t N>
    std::optional<QByteArrayView> read(std::array<char, N>& buffer);

   private:
    QByteArray path_;
    QMutex lock_;
    int fd_ = -1;  // the file kept open, guarded by lock_
  };

  StartOfFile stat_;
  mutable StartOfFile meminfo_;
  PhysicalMemory physicalMemory_;
  QMutex lock_;
  std::optional<Ticks> previousTicks_;  // guarded by lock_
};

// Bytes written for memory: multiples of 1024, in megabytes or gigabytes.
QString asMemorySize(quint64 bytes);

#include "spices/Pellow/Vitals.h"

#include "kit/Format.h"

#include <QByteArrayView>
#include <QMutexLocker>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>

VitalsReader::StartOfFile::~StartOfFile() {
  if (fd_ >= 0) ::close(fd_);
}

template <size_t N>
std::optional<QByteArrayView> VitalsReader::StartOfFile::read(std::array<char, N>& buffer) {
  QMutexLocker locker(&lock_);
  // A file replaced by a rename, or removed, has no name left: the path is opened afresh.
  struct stat held {};
  if (fd_ >= 0 && (::fstat(fd_, &held) != 0 || held.st_nlink == 0)) {
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) fd_ = ::open(path_.constData(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return std::nullopt;
  size_t filled = 0;
  while (filled < N) {
    const ssize_t got = ::pread(fd_, buffer.data() + filled, N - filled, off_t(filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Opened afresh next time.
      ::close(fd_);
      fd_ = -1;
    }
    if (got <= 0) break;
    filled += size_t(got);
  }
  if (filled == 0) return std::nullopt;
  return QByteArrayView(buffer.data(), qsizetype(filled));
}

namespace {

// Parses the unsigned decimal at `pos` after any blanks; advances `pos`.
std::optional<quint64> number(QByteArrayView text, qsizetype& pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  const qsizetype start = pos;
  quint64 value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    const unsigned digit = unsigned(text[pos] - '0');
    if (value > (std::numeric_limits<quint64>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
    ++pos;
  }
  if (pos == start) return std::nullopt;
  return value;
}

// The aggregate "cpu" line of /proc/stat, in USER_HZ ticks:
//   cpu  user nice system idle iowait irq softirq steal guest guest_nice
// Time spent serving interrupts is the processor's own work, so irq and softirq
// count as system; waiting for I/O is idle time. Steal is time a hypervisor gave
// to others, and guest time is already counted inside user, so both stay out.
std::optional<VitalsReader::Ticks> parseCpuLine(QByteArrayView stat) {
  if (!stat.startsWith("cpu ")) return std::nullopt;
  qsizetype pos = 3;
  std::array<quint64, 7> f{};
  for (size_t i = 0; i < f.size(); ++i) {
    const auto v = number(stat, pos);
    // Kernels before 2.6 stop after idle; the missing fields are 0.
    if (!v) {
      if (i < 4) return std::nullopt;
      break;
    }
    f[i] = *v;
  }
  const auto [user, nice, system, idle, iowait, irq, softirq] = f;
  return VitalsReader::Ticks{user, system + irq + softirq, idle + iowait, nice};
}

// How far a counter moved. The kernel's counters are 64-bit and wrap around, so
// the difference is taken modulo 2^64; a "move" beyond 2^63 ticks cannot be real
// and means the counter went back (iowait can, on an idle processor going
// offline), which counts as no move rather than a spike.
quint64 increase(quint64 now, quint64 before) {
  const quint64 d = now - before;
  return d > (quint64(1) << 63) ? 0 : d;
}

}  // namespace

VitalsReader::VitalsReader(QString procRoot, PhysicalMemory physicalMemory)
    : stat_((procRoot + QStringLiteral("/stat")).toLocal8Bit()),
      meminfo_((procRoot + QStringLiteral("/meminfo")).toLocal8Bit()),
      physicalMemory_(std::move(physicalMemory)) {}

quint64 VitalsReader::systemPhysicalMemory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return quint64(pages) * quint64(pageSize);
}

Vitals VitalsReader::read() {
  Vitals v;
  v.cpu = readCPU();
  readMemory(v);
  return v;
}

double VitalsReader::readCPU() {
  // The fetch and the baseline update are one step: two readers of one instance
  // can then never store their baselines out of order.
  QMutexLocker locker(&lock_);
  std::array<char, 512> buffer;  // the first line is all we need
  const auto text = stat_.read(buffer);
  const auto ticks = text ? parseCpuLine(*text) : std::nullopt;
  if (!ticks) return 0;  // the baseline stays, so the next reading spans both intervals
  const std::optional<Ticks> before = std::exchange(previousTicks_, *ticks);
  if (!before) return 0;
  // Summed in double: four increases of up to 2^63 would overflow 64 bits.
  const double busy = double(increase(ticks->user, before->user)) +
                      double(increase(ticks->system, before->system)) +
                      double(increase(ticks->nice, before->nice));
  const double total = busy + double(increase(ticks->idle, before->idle));
  return total > 0 ? std::min(busy / total, 1.0) : 0.0;
}

void VitalsReader::readMemory(Vitals& into) const {
  into.memoryTotal = physicalMemory_ ? physicalMemory_() : 0;
  std::array<char, 8192> buffer;
  const auto text = meminfo_.read(buffer);
  if (!text) return;

  // /proc/meminfo lines read "Name:   value kB".
  struct Field {
    QByteArrayView name;
    quint64 kB = 0;
    bool seen = false;
  };
  std::array<Field, 7> fields{{{"MemTotal"}, {"MemAvailable"}, {"Unevictable"}, {"SUnreclaim"},
                               {"KernelStack"}, {"PageTables"}, {"Zswap"}}};
  for (qsizetype lineStart = 0; lineStart < text->size();) {
    qsizetype lineEnd = text->indexOf('\n', lineStart);
    if (lineEnd < 0) lineEnd = text->size();
    const QByteArrayView line = text->sliced(lineStart, lineEnd - lineStart);
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) {
      const QByteArrayView name = line.first(colon);
      for (Field& f : fields) {
        if (f.seen || name != f.name) continue;
        qsizetype pos = colon + 1;
        if (const auto v = number(line, pos)) {
          f.kB = *v;
          f.seen = true;
        }
        break;
      }
    }
    lineStart = lineEnd + 1;
  }
  const auto& [memTotal, memAvailable, unevictable, sUnreclaim, kernelStack, pageTables, zswap] = fields;

  // In use: everything the kernel could not hand out at once without swapping
  // (MemAvailable already counts reclaimable cache as free).
  if (memTotal.seen && memAvailable.seen && memTotal.kB > memAvailable.kB) {
    into.memoryUsed = (memTotal.kB - memAvailable.kB) * 1024;
  }
  if (into.memoryTotal == 0) return;
  // Pressure: memory that cannot be reclaimed (locked pages, unreclaimable slab,
  // kernel stacks, page tables) or is held compressed (zswap), over the total.
  const double pinnedKB = double(unevictable.kB) + double(sUnreclaim.kB) + double(kernelStack.kB) +
                          double(pageTables.kB) + double(zswap.kB);
  into.memoryPressure = std::min(pinnedKB * 1024.0 / double(into.memoryTotal), 1.0);
}

QString asMemorySize(quint64 bytes) {
  // Counts beyond the signed range are shown as its largest value, not wrapped negative.
  const qint64 count = bytes > quint64(std::numeric_limits<qint64>::max())
                           ? std::numeric_limits<qint64>::max()
                           : qint64(bytes);
  return formatByteCount(count, ByteStyle::Memory, ByteUnit::MB | ByteUnit::GB);
}

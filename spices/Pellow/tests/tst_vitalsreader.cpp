#include "spices/Pellow/Vitals.h"
#include "spices/Pellow/tests/ProcFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

using Cpu = ProcFixture::Cpu;
Q_DECLARE_METATYPE(ProcFixture::Cpu)

namespace {
constexpr quint64 GiB = quint64(1) << 30;
constexpr quint64 top = std::numeric_limits<quint64>::max();
}  // namespace

class TestVitalsReader : public QObject {
  Q_OBJECT
 private slots:
  void firstReadHasNoLoadButRealMemory() {
    ProcFixture proc;
    VitalsReader reader(proc.root(), proc.physicalMemory());
    const Vitals v = reader.read();
    QCOMPARE(v.cpu, 0.0);
    QCOMPARE(v.memoryTotal, 16 * GiB);
    QCOMPARE(v.memoryUsed, 4 * GiB);                 // MemTotal − MemAvailable
    QCOMPARE(v.memoryPressure, 4.0 / (16 * 1024));   // 4 MB pinned of 16 GB
    QCOMPARE(v.memoryFraction(), 0.25);
  }

  void share_data() {
    QTest::addColumn<Cpu>("before");
    QTest::addColumn<Cpu>("after");
    QTest::addColumn<double>("cpu");
    const Cpu base{100, 10, 50, 1000, 20, 5, 5, 0, 0};
    auto with = [&](auto change) {
      Cpu c = base;
      change(c);
      return c;
    };
    QTest::newRow("no tick moved") << base << base << 0.0;
    QTest::newRow("user against idle")
        << base << with([](Cpu& c) { c.user += 30; c.idle += 70; }) << 0.3;
    QTest::newRow("nice is busy") << base << with([](Cpu& c) { c.nice += 25; c.idle += 75; }) << 0.25;
    QTest::newRow("irq and softirq are system")
        << base << with([](Cpu& c) { c.irq += 10; c.softirq += 10; c.idle += 80; }) << 0.2;
    QTest::newRow("iowait is idle") << base << with([](Cpu& c) { c.user += 50; c.iowait += 50; }) << 0.5;
    QTest::newRow("steal and guest are left out")
        << base << with([](Cpu& c) { c.user += 40; c.idle += 60; c.steal += 500; c.guest += 20; }) << 0.4;
    QTest::newRow("all busy") << base << with([](Cpu& c) { c.system += 10; }) << 1.0;
    QTest::newRow("a counter wraps at 64 bits")
        << with([](Cpu& c) { c.user = top - 9; }) << with([](Cpu& c) { c.user = 10; c.idle += 60; }) << 0.25;
    QTest::newRow("idle wraps at 64 bits")
        << with([](Cpu& c) { c.idle = top; }) << with([](Cpu& c) { c.user += 1; c.idle = 2; }) << 0.25;
    QTest::newRow("a busy counter going back is no spike")
        << base << with([](Cpu& c) { c.user -= 40; c.idle += 100; }) << 0.0;
    QTest::newRow("iowait going back is offset by idle")
        << base << with([](Cpu& c) { c.iowait -= 20; c.user += 10; c.idle += 30; }) << 0.5;
    QTest::newRow("huge increases do not overflow")
        << Cpu{} << Cpu{top / 2, top / 2, top / 2, top / 2} << 0.75;
  }
  void share() {
    QFETCH(Cpu, before);
    QFETCH(Cpu, after);
    QFETCH(double, cpu);
    ProcFixture proc;
    VitalsReader reader(proc.root(), proc.physicalMemory());
    proc.writeStat(before);
    QCOMPARE(reader.read().cpu, 0.0);
    proc.writeStat(after);
    QCOMPARE(reader.read().cpu, cpu);
  }

  void unreadableStatKeepsTheBaseline_data() {
    QTest::addColumn<QString>("stat");  // empty: no file at all
    QTest::newRow("missing") << QString();
    QTest::newRow("empty") << QString("");
    QTest::newRow("no cpu line") << QString("intr 1 2 3\n");
    QTest::newRow("too few fields") << QString("cpu  1 2 3\n");
    QTest::newRow("not numbers") << QString("cpu  a b c d e f g\n");
    QTest::newRow("beyond 64 bits") << QString("cpu  99999999999999999999 0 0 0\n");
  }
  void unreadableStatKeepsTheBaseline() {
    QFETCH(QString, stat);
    ProcFixture proc;
    VitalsReader reader(proc.root(), proc.physicalMemory());
    proc.writeStat(Cpu{100, 0, 0, 100});
    reader.read();
    if (stat.isNull()) proc.remove("stat");
    else proc.writeText("stat", stat);
    const Vitals failed = reader.read();
    QCOMPARE(failed.cpu, 0.0);
    QCOMPARE(failed.memoryUsed, 4 * GiB);  // memory is read all the same
    // The next good reading spans both intervals, measured from the old baseline.
    proc.writeStat(Cpu{160, 0, 0, 200});
    QCOMPARE(reader.read().cpu, 60.0 / 160.0);
  }

  void tooOldKernelFieldsAreZero() {
    ProcFixture proc;
    VitalsReader reader(proc.root(), proc.physicalMemory());
    proc.writeText("stat", "cpu  10 0 0 10\n");
    reader.read();
    proc.writeText("stat", "cpu  20 0 0 40\n");
    QCOMPARE(reader.read().cpu, 0.25);
  }

  void memory_data() {
    QTest::addColumn<QString>("meminfo");  // null: no file at all
    QTest::addColumn<quint64>("physical");
    QTest::addColumn<quint64>("used");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("fraction");
    QTest::newRow("missing file") << QString() << 16 * GiB << quint64(0) << 0.0 << 0.0;
    QTest::newRow("no MemAvailable")
        << "MemTotal:  1048576 kB\nUnevictable: 1024 kB\n" << GiB << quint64(0) << 1.0 / 1024 << 0.0;
    QTest::newRow("available above total")
        << "MemTotal:  1048576 kB\nMemAvailable: 2097152 kB\n" << GiB << quint64(0) << 0.0 << 0.0;
    QTest::newRow("every pinned kind counts")
        << "MemTotal: 1048576 kB\nMemAvailable: 524288 kB\nUnevictable: 1024 kB\nSUnreclaim: 1024 kB\n"
           "KernelStack: 1024 kB\nPageTables: 1024 kB\nZswap: 1024 kB\nMlocked: 9999999 kB\n"
        << GiB << GiB / 2 << 5.0 / 1024 << 0.5;
    QTest::newRow("pressure is capped at 1")
        << "MemTotal: 1048576 kB\nMemAvailable: 0 kB\nUnevictable: 4194304 kB\n" << GiB << GiB << 1.0 << 1.0;
    QTest::newRow("no total: no pressure, no fraction")
        << "MemTotal: 1048576 kB\nMemAvailable: 0 kB\nUnevictable: 1024 kB\n" << quint64(0) << GiB << 0.0 << 0.0;
    QTest::newRow("used above the physical total")
        << "MemTotal: 2097152 kB\nMemAvailable: 0 kB\n" << GiB << 2 * GiB << 0.0 << 2.0;
  }
  void memory() {
    QFETCH(QString, meminfo);
    QFETCH(quint64, physical);
    QFETCH(quint64, used);
    QFETCH(double, pressure);
    QFETCH(double, fraction);
    ProcFixture proc;
    proc.physical = physical;
    if (meminfo.isNull()) proc.remove("meminfo");
    else proc.writeText("meminfo", meminfo);
    const Vitals v = VitalsReader(proc.root(), proc.physicalMemory()).read();
    QCOMPARE(v.memoryTotal, physical);
    QCOMPARE(v.memoryUsed, used);
    QCOMPARE(v.memoryPressure, pressure);
    QCOMPARE(v.memoryFraction(), fraction);
  }

  void readersKeepTheirOwnBaselines() {
    ProcFixture proc;
    VitalsReader shell(proc.root(), proc.physicalMemory());
    VitalsReader gauge(proc.root(), proc.physicalMemory());
    proc.writeStat(Cpu{0, 0, 0, 0});
    shell.read();
    proc.writeStat(Cpu{10, 0, 0, 10});
    QCOMPARE(gauge.read().cpu, 0.0);  // its first reading
    proc.writeStat(Cpu{10, 0, 0, 30});
    QCOMPARE(gauge.read().cpu, 0.0);
    QCOMPARE(shell.read().cpu, 0.25);
  }

  // Threads share one reader while the counters only move forward: every share
  // stays in 0…1, and once each thread has read the final ticks the baseline
  // holds them, never an older set that a slower read stored late.
  void concurrentReadsKeepTheBaselineInOrder() {
    ProcFixture proc;
    VitalsReader reader(proc.root(), proc.physicalMemory());
    for (int round = 0; round < 20; ++round) {
      std::atomic<bool> finalWritten{false};
      std::atomic<int> outOfRange{0};
      auto check = [&](double cpu) {
        if (!(cpu >= 0.0 && cpu <= 1.0)) ++outOfRange;
      };
      std::vector<std::thread> readers;
      for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
          while (!finalWritten.load()) check(reader.read().cpu);
          check(reader.read().cpu);  // starts after the final write
        });
      }
      quint64 k = quint64(round) * 1000;
      for (int step = 0; step < 100; ++step) {
        ++k;
        proc.writeStat(Cpu{k * 3, k, k * 2, k * 5});
      }
      finalWritten = true;
      for (auto& t : readers) t.join();
      QCOMPARE(outOfRange.load(), 0);
      QCOMPARE(reader.read().cpu, 0.0);  // nothing moved since the stored baseline
    }
  }

  void asMemorySizeWritesMegabytesAndGigabytes_data() {
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << quint64(0) << "0 MB";
    QTest::newRow("megabytes") << (quint64(512) << 20) << "512 MB";
    QTest::newRow("installed") << 16 * GiB << "16 GB";
    QTest::newRow("in use") << quint64(6527995904) << "6.08 GB";
    QTest::newRow("beyond the signed range") << top << "8589934592 GB";
  }
  void asMemorySizeWritesMegabytesAndGigabytes() {
    QFETCH(quint64, bytes);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(asMemorySize(bytes), expected);
  }

  void realProcfsReadsSensibly() {
    VitalsReader reader;
    const Vitals first = reader.read();
    QCOMPARE(first.cpu, 0.0);
    QVERIFY(first.memoryTotal > 64u << 20);
    QVERIFY(first.memoryUsed > 0);
    QVERIFY(first.memoryUsed <= first.memoryTotal);
    QVERIFY(first.memoryPressure > 0);
    QVERIFY(first.memoryPressure < 1);
    // sysconf and the kernel's MemTotal describe the same memory.
    QFile meminfo("/proc/meminfo");
    QVERIFY(meminfo.open(QIODevice::ReadOnly));
    const QList<QByteArray> words = meminfo.readLine().simplified().split(' ');
    QCOMPARE(words.value(0), QByteArray("MemTotal:"));
    QCOMPARE(first.memoryTotal, words.value(1).toULongLong() * 1024);
    // Some work, so at least one tick passes.
    volatile double sink = 0;
    for (int i = 0; i < 20'000'000; ++i) sink = sink + i * 0.5;
    const Vitals second = reader.read();
    QVERIFY(second.cpu >= 0 && second.cpu <= 1);
    // Procfs files stay open between reads: no reading opens another.
    const auto openFiles = [] { return QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size(); };
    const qsizetype open = openFiles();
    for (int i = 0; i < 3; ++i) QVERIFY(reader.read().memoryUsed > 0);
    QCOMPARE(openFiles(), open);
    // A reader gone closes them.
    {
      VitalsReader another;
      another.read();
      QCOMPARE(openFiles(), open + 2);
    }
    QCOMPARE(openFiles(), open);
  }
};

QTEST_GUILESS_MAIN(TestVitalsReader)
#include "tst_vitalsreader.moc"

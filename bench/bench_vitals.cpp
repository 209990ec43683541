#include "spices/Pellow/Vitals.h"

#include <QTest>

// The cost of one reading: the gauge takes one a second on the main thread,
// the shell's load timer one every 15 seconds.
class BenchVitals : public QObject {
  Q_OBJECT
 private slots:
  void read() {
    VitalsReader reader;
    Vitals v;
    QBENCHMARK { v = reader.read(); }
    QVERIFY(v.memoryTotal > 0);
  }
};

QTEST_GUILESS_MAIN(BenchVitals)
#include "bench_vitals.moc"

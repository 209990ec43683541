#include "kit/testing/ManualClock.h"
#include "spices/Pellow/PellowSpice.h"
#include "spices/Pellow/tests/ProcFixture.h"

#include <QSignalSpy>
#include <QTest>

using Cpu = ProcFixture::Cpu;

namespace {

struct Fixture {
  ManualClock clock;
  ProcFixture proc;
  Context context{&clock, nullptr, nullptr, {}};
  PellowSpice spice{context, std::make_unique<VitalsReader>(proc.root(), proc.physicalMemory())};

  // Memory in use of n MB, so each sample can be told apart.
  void useMegabytes(quint64 n) {
    proc.writeMeminfo({{"MemTotal", 16777216}, {"MemAvailable", 16777216 - n * 1024}});
  }
  void tick() { clock.advance(seconds(1)); }
};

}  // namespace

class TestPellowSpice : public QObject {
  Q_OBJECT
 private slots:
  void steepSamplesAtOnceThenEverySecond() {
    Fixture f;
    QCOMPARE(f.clock.pending(), 0);
    f.spice.steep();
    QCOMPARE(f.spice.history().size(), 1);
    QCOMPARE(f.spice.vitals(), f.spice.history().last());
    QCOMPARE(f.spice.vitals().cpu, 0.0);
    QCOMPARE(f.spice.vitals().memoryTotal, ProcFixture::totalBytes);
    QCOMPARE(f.clock.pending(), 1);
    f.proc.writeStat(Cpu{130, 10, 50, 1070});
    f.clock.advance(seconds(0.999));
    QCOMPARE(f.spice.history().size(), 1);
    f.clock.advance(seconds(0.001));
    QCOMPARE(f.spice.history().size(), 2);
    QCOMPARE(f.spice.vitals().cpu, 0.3);
  }

  void historyKeepsTheLastMinute() {
    Fixture f;
    f.useMegabytes(1);
    f.spice.steep();
    for (quint64 n = 2; n <= 61; ++n) {
      f.useMegabytes(n);
      f.tick();
    }
    const QList<Vitals>& history = f.spice.history();
    QCOMPARE(history.size(), PellowSpice::historyLength);
    QCOMPARE(history.first().memoryUsed, quint64(2) << 20);  // the second sample
    QCOMPARE(history.last().memoryUsed, quint64(61) << 20);
    QCOMPARE(history.last(), f.spice.vitals());
    QCOMPARE(f.spice.historyList().size(), PellowSpice::historyLength);
    QCOMPARE(f.spice.historyList().last().value<Vitals>(), f.spice.vitals());
  }

  void steepingAgainChangesNothing() {
    Fixture f;
    f.spice.steep();
    f.spice.steep();
    QCOMPARE(f.spice.history().size(), 1);
    QCOMPARE(f.clock.pending(), 1);
    f.tick();
    QCOMPARE(f.spice.history().size(), 2);
  }

  void restEmptiesAndReleasesTheTimer() {
    Fixture f;
    f.spice.steep();
    f.useMegabytes(500);
    f.tick();
    QSignalSpy vitals(&f.spice, &PellowSpice::vitalsChanged);
    QSignalSpy history(&f.spice, &PellowSpice::historyChanged);
    f.spice.rest();
    QCOMPARE(f.clock.pending(), 0);
    QVERIFY(f.spice.vitals().isEmpty());
    QVERIFY(f.spice.history().isEmpty());
    QCOMPARE(vitals.size(), 1);
    QCOMPARE(history.size(), 1);
    f.tick();
    QVERIFY(f.spice.history().isEmpty());
  }

  // The reader's baseline survives the rest: the first reading after it covers
  // the whole time since the last reading before it.
  void restThenSteepHoldsExactlyOneReading() {
    Fixture f;
    f.spice.steep();
    f.tick();
    f.spice.rest();
    f.proc.writeStat(Cpu{200, 10, 50, 1300});
    f.spice.steep();
    QCOMPARE(f.spice.history().size(), 1);
    QCOMPARE(f.spice.history().first(), f.spice.vitals());
    QCOMPARE(f.spice.vitals().cpu, 0.25);
    QCOMPARE(f.clock.pending(), 1);
  }

  void anEqualReadingIsNotAnnounced() {
    Fixture f;
    f.spice.steep();
    f.tick();  // the second reading: the ticks stood still, cpu 0 again
    QSignalSpy vitals(&f.spice, &PellowSpice::vitalsChanged);
    QSignalSpy history(&f.spice, &PellowSpice::historyChanged);
    f.tick();
    QCOMPARE(vitals.size(), 0);
    QCOMPARE(history.size(), 1);
    f.useMegabytes(7);
    f.tick();
    QCOMPARE(vitals.size(), 1);
    QCOMPARE(history.size(), 2);
  }

  void destroyingASteepingSpiceStopsItsTimer() {
    ManualClock clock;
    ProcFixture proc;
    auto* spice = new PellowSpice(Context{&clock, nullptr, nullptr, {}}, std::make_unique<VitalsReader>(proc.root(), proc.physicalMemory()));
    spice->steep();
    delete spice;
    QCOMPARE(clock.pending(), 0);
    clock.advance(seconds(2));
  }
};

QTEST_GUILESS_MAIN(TestPellowSpice)
#include "tst_pellowspice.moc"

#include "kit/Defaults.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/testing/ManualClock.h"
#include "kit/Orvik.h"
#include "kit/Stall.h"
#include "kit/testing/TestSpice.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Fixture {
  explicit Fixture(Defaults* d) : context{&clock, d, nullptr, {}}, stall(context) {}
  ManualClock clock;
  Context context;
  Stall stall;
  QStringList log;
  void addLineUp() {
    for (const auto& identity : TestSpice::lineUp()) stall.add(new TestSpice(identity, &log));
  }
  QStringList steeping() const {
    QStringList ids;
    for (Spice* s : stall.spices()) {
      if (s->isEnabled()) ids << s->id();
    }
    return ids;
  }
};

}  // namespace

class TestStall : public QObject {
  Q_OBJECT
 private slots:
  void firstLaunch() {
    MemoryDefaults defaults;
    Fixture f(&defaults);
    f.addLineUp();
    QCOMPARE(f.stall.selection(), QString("vantor"));
    QCOMPARE(defaults.string("stall.selection"), std::optional<QString>("vantor"));
    QCOMPARE(f.steeping(), QStringList({"vantor", "brumel", "ostrel", "pellow"}));
    for (const QString id : {"vantor", "brumel", "ostrel", "pellow"}) {
      QCOMPARE(defaults.boolean(Stall::switchKey(id)), std::optional<bool>(true));
    }
    for (const QString id : {"hesk", "drummet", "lumbra", "nerrin", "zandor", "crimble"}) {
      QVERIFY(!defaults.object(Stall::switchKey(id)).isValid());
    }
    QCOMPARE(f.stall.steepingCount(), 4);
    // Each spice steeped inside its own add, before the next was created.
    QCOMPARE(f.log, QStringList({"vantor:steep:1", "brumel:steep:1", "ostrel:steep:1", "pellow:steep:1"}));
  }

  // The program's start: every spice made at once, those that are on
  // steeping afterwards, in line-up order, a timer turn each; a switch set
  // before a spice's turn is the one that holds.
  void steepingInTurns() {
    MemoryDefaults defaults;
    Fixture f(&defaults);
    for (const auto& identity : TestSpice::lineUp()) f.stall.add(new TestSpice(identity, &f.log), Stall::Steep::inTurns);
    QCOMPARE(f.stall.spices().size(), 10);
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.stall.steepingCount(), 0);
    QCOMPARE(f.clock.pending(), 1);
    f.stall.setEnabled(false, f.stall.spice("brumel"));
    f.stall.toggle(f.stall.spice("hesk"));
    QCOMPARE(f.log, QStringList({"hesk:steep:1"}));
    f.clock.advance(Duration(0));
    QCOMPARE(f.log, QStringList({"hesk:steep:1", "vantor:steep:1", "ostrel:steep:1", "pellow:steep:1"}));
    QCOMPARE(defaults.boolean(Stall::switchKey("brumel")), std::optional<bool>(false));
    QCOMPARE(f.clock.pending(), 0);
  }
  void aStopBeforeTheTurnsSteepsNothing() {
    MemoryDefaults defaults;
    Fixture f(&defaults);
    for (const auto& identity : TestSpice::lineUp()) f.stall.add(new TestSpice(identity, &f.log), Stall::Steep::inTurns);
    f.stall.restAll();
    f.clock.advance(seconds(1));
    QVERIFY(f.log.isEmpty());
    QVERIFY(defaults.writes().size() <= 1);  // the selection alone
  }

  void storedSwitch_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("steeps");
    QTest::addColumn<int>("writesOfSwitch");
    QTest::newRow("true on an off-by-default spice") << "hesk" << QVariant(true) << true << 1;
    QTest::newRow("false on an on-by-default spice") << "vantor" << QVariant(false) << false << 0;
    QTest::newRow("a string counts as absent") << "vantor" << QVariant("false") << true << 1;
    QTest::newRow("a number counts as absent") << "hesk" << QVariant(1) << false << 0;
  }
  void storedSwitch() {
    QFETCH(QString, id);
    QFETCH(QVariant, stored);
    QFETCH(bool, steeps);
    QFETCH(int, writesOfSwitch);
    MemoryDefaults defaults;
    defaults.seed(Stall::switchKey(id), stored);
    Fixture f(&defaults);
    f.addLineUp();
    QCOMPARE(f.stall.spice(id)->isEnabled(), steeps);
    int writes = 0;
    for (const auto& w : defaults.writes()) writes += w.key == Stall::switchKey(id) ? 1 : 0;
    QCOMPARE(writes, writesOfSwitch);
  }

  void storedSelectionArrivesWithItsSpice() {
    MemoryDefaults defaults;
    defaults.seed("stall.selection", "lumbra");
    Fixture f(&defaults);
    QSignalSpy spy(&f.stall, &Stall::selectionChanged);
    const auto lineUp = TestSpice::lineUp();
    for (int i = 0; i < 6; ++i) {
      f.stall.add(new TestSpice(lineUp[i]));
      QVERIFY(f.stall.selection().isNull());
    }
    f.stall.add(new TestSpice(lineUp[6]));
    QCOMPARE(f.stall.selection(), QString("lumbra"));
    QCOMPARE(spy.size(), 1);
  }

  void unknownStoredSelectionLeavesNone() {
    MemoryDefaults defaults;
    defaults.seed("stall.selection", "teapot");
    Fixture f(&defaults);
    f.addLineUp();
    QVERIFY(f.stall.selection().isNull());
    QVERIFY(f.stall.spice("teapot") == nullptr);
  }

  void selectionStoresEveryAssignmentAndNotifiesChanges() {
    MemoryDefaults defaults;
    Fixture f(&defaults);
    f.addLineUp();
    defaults.clearWrites();
    QSignalSpy spy(&f.stall, &Stall::selectionChanged);
    f.stall.setSelection("vantor");  // equal: stored, not announced
    f.stall.setSelection("brumel");
    f.stall.setSelection(QString());  // nil: stores nothing, removes nothing
    QCOMPARE(spy.size(), 2);
    QCOMPARE(defaults.writes().size(), 2);
    QCOMPARE(defaults.string("stall.selection"), std::optional<QString>("brumel"));
  }

  void selectedSpiceFollowsTheSelectionAndTheList() {
    // The selection may name a spice before it arrives, and may name none.
    MemoryDefaults defaults;
    defaults.seed("stall.selection", "pellow");
    Fixture f(&defaults);
    QSignalSpy spy(&f.stall, &Stall::selectedSpiceChanged);
    const auto lineUp = TestSpice::lineUp();
    for (int i = 0; i < 3; ++i) f.stall.add(new TestSpice(lineUp[i]));
    QVERIFY(!f.stall.selectedSpice());
    QCOMPARE(spy.size(), 0);
    f.stall.add(new TestSpice(lineUp[3]));
    QCOMPARE(f.stall.selectedSpice(), f.stall.spice("pellow"));
    QCOMPARE(spy.size(), 1);
    f.stall.setSelection("pellow");
    f.stall.setSelection("brumel");
    QCOMPARE(f.stall.selectedSpice(), f.stall.spice("brumel"));
    f.stall.setSelection("teapot");
    QVERIFY(!f.stall.selectedSpice());
    QCOMPARE(spy.size(), 3);
  }

  void spiceModelsHoldTheLineUpByWave() {
    MemoryDefaults defaults;
    Fixture f(&defaults);
    QAbstractItemModelTester all(f.stall.spiceModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester two(f.stall.wave(2), QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.addLineUp();
    const auto ids = [](SpiceModel* model) {
      QStringList out;
      for (int row = 0; row < model->rowCount(); ++row) {
        out << model->data(model->index(row), SpiceModel::SpiceRole).value<Spice*>()->id();
      }
      return out;
    };
    QCOMPARE(ids(f.stall.spiceModel()).size(), 10);
    QCOMPARE(ids(f.stall.wave(1)), QStringList({"vantor", "brumel", "ostrel", "pellow"}));
    QCOMPARE(ids(f.stall.wave(2)), QStringList({"hesk", "drummet", "lumbra", "nerrin"}));
    QCOMPARE(ids(f.stall.wave(3)), QStringList({"zandor", "crimble"}));
    QCOMPARE(f.stall.wave(4)->count(), 0);
    QCOMPARE(f.stall.spiceModel()->at(9)->id(), QString("crimble"));
    QVERIFY(!f.stall.spiceModel()->at(10));
  }

  void switchingRunsOnceAndStoresTheChange() {
    MemoryDefaults defaults;
    Fixture f(&defaults);
    f.addLineUp();
    auto* hesk = f.stall.spice("hesk");
    QSignalSpy count(&f.stall, &Stall::steepingCountChanged);
    f.log.clear();
    defaults.clearWrites();
    f.stall.setEnabled(true, hesk);
    f.stall.setEnabled(true, hesk);  // already steeping: nothing at all
    f.stall.toggle(hesk);
    QCOMPARE(f.log, QStringList({"hesk:steep:1", "hesk:rest:0"}));
    QCOMPARE(defaults.writes().size(), 2);
    QCOMPARE(defaults.boolean("spice.hesk.enabled"), std::optional<bool>(false));
    QCOMPARE(count.size(), 2);
  }

  void restAllRestsInOrderAndLeavesTheFileAsItWas() {
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    QByteArray before;
    {
      JsonFileDefaults defaults(path);
      Fixture f(&defaults);
      f.addLineUp();
      f.stall.setEnabled(true, f.stall.spice("zandor"));
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      before = file.readAll();
      f.log.clear();
      f.stall.restAll();
      QCOMPARE(f.log, QStringList({"vantor:rest:1", "brumel:rest:1", "ostrel:rest:1", "pellow:rest:1", "zandor:rest:1"}));
      QCOMPARE(f.stall.steepingCount(), 0);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
  }

  void waves() {
    QVERIFY(!waveFromRaw(0));
    QVERIFY(!waveFromRaw(4));
    QCOMPARE(waveFromRaw(2), std::optional<Wave>(Wave::Two));
    QVERIFY(Wave::One < Wave::Three);
    QCOMPARE(waveTitle(Wave::One), QString("In the cup"));
    QCOMPARE(waveTitle(Wave::Two), QString("Next batch"));
    QCOMPARE(waveTitle(Wave::Three), QString("Later"));
  }

  void accentFallsBackToBrass() {
    TestSpice known(TestSpice::identity("pellow", "Pellow"));
    TestSpice unknown(TestSpice::identity("teapot", "Teapot"));
    QCOMPARE(known.accent(), Orvik::slate());
    QCOMPARE(unknown.accent(), Orvik::brass());
  }
};

QTEST_GUILESS_MAIN(TestStall)
#include "tst_stall.moc"

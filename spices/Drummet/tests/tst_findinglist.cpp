#include "spices/Drummet/DrummetSpice.h"
#include "spices/Drummet/tests/DrummetFixture.h"

#include <QAbstractItemModelTester>

using Kind = Finding::Kind;

namespace {

// One of the spice's lists and a log of its row changes ("-1..2", "+0..0", "~3").
struct Watched {
  explicit Watched(KeyedListBase* model)
      : list(*model), tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest) {
    QObject::connect(model, &QAbstractItemModel::rowsRemoved,
                     [this](const QModelIndex&, int a, int b) { log << QStringLiteral("-%1..%2").arg(a).arg(b); });
    QObject::connect(model, &QAbstractItemModel::rowsInserted,
                     [this](const QModelIndex&, int a, int b) { log << QStringLiteral("+%1..%2").arg(a).arg(b); });
    QObject::connect(model, &QAbstractItemModel::dataChanged,
                     [this](const QModelIndex& a, const QModelIndex&) { log << QStringLiteral("~%1").arg(a.row()); });
    QObject::connect(model, &QAbstractItemModel::modelReset, [this] { log << QStringLiteral("reset"); });
  }
  QStringList names() const {
    QStringList out;
    for (int row = 0; row < list.rowCount(); ++row)
      out << list.data(list.index(row), KeyedListBase::RowRole).value<Finding>().name();
    return out;
  }

  KeyedListBase& list;
  QAbstractItemModelTester tester;
  QStringList log;
};

QList<Finding> four() {
  return {found(Kind::Large, "Videos/a", 90 * MB), found(Kind::Cache, ".cache/b", 70 * MB),
          found(Kind::Large, "Videos/c", 50 * MB), found(Kind::Cache, ".cache/d", 30 * MB)};
}

}  // namespace

class TestFindingList : public QObject {
  Q_OBJECT
 private slots:
  // A choice changes one row in place; a move to the Trash removes just the
  // rows moved; a tab hides and brings back rows without touching the rest,
  // while the list of every finding keeps them all.
  void followsWithTheSmallestChanges() {
    DrummetFixture f;
    Watched w(f.spice->shownModel());
    Watched every(f.spice->findingsModel());
    f.scanned(four());
    QCOMPARE(w.names(), (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(w.log, QStringList{"+0..3"});

    w.log.clear();
    f.spice->toggle(f.spice->findings()[2]);
    QCOMPARE(w.log, QStringList{"~2"});
    QVERIFY(!w.list.data(w.list.index(2), KeyedListBase::RowRole).value<Finding>().selected);

    w.log.clear();
    f.spice->setShowing(Kind::Cache);
    QCOMPARE(w.names(), (QStringList{"b", "d"}));
    QCOMPARE(w.log, (QStringList{"-0..0", "-1..1"}));
    QCOMPARE(every.names(), (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(every.list.count(), 4);
    w.log.clear();
    f.spice->setShowing(std::nullopt);
    QCOMPARE(w.names(), (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(w.log, (QStringList{"+0..0", "+2..2"}));

    w.log.clear();
    f.files.refuse(f.spice->findings()[3].item.path);
    f.cleared();
    QCOMPARE(w.names(), (QStringList{"c", "d"}));
    QCOMPARE(w.log, QStringList{"-0..1"});
    QCOMPARE(w.list.count(), 2);
    QCOMPARE(every.names(), (QStringList{"c", "d"}));
  }

  void aNewScanReplacesEveryRow() {
    DrummetFixture f;
    Watched w(f.spice->shownModel());
    f.scanned(four());
    w.log.clear();
    f.scanned(four());
    QCOMPARE(w.log, (QStringList{"-0..3", "+0..3"}));
    w.log.clear();
    f.spice->rest();
    QCOMPARE(w.log, QStringList{"-0..3"});
    QCOMPARE(w.list.count(), 0);
  }
};

QTEST_GUILESS_MAIN(TestFindingList)
#include "tst_findinglist.moc"

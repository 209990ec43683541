#include "spices/Drummet/FindingList.h"
#include "spices/Drummet/tests/DrummetFixture.h"

#include <QAbstractItemModelTester>

using Kind = Finding::Kind;

namespace {

// The list and a log of its row changes ("-1..2", "+0..0", "~3").
struct Watched {
  explicit Watched(DrummetSpice* spice) : tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest) {
    list.setSpice(spice);
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved,
                     [this](const QModelIndex&, int a, int b) { log << QStringLiteral("-%1..%2").arg(a).arg(b); });
    QObject::connect(&list, &QAbstractItemModel::rowsInserted,
                     [this](const QModelIndex&, int a, int b) { log << QStringLiteral("+%1..%2").arg(a).arg(b); });
    QObject::connect(&list, &QAbstractItemModel::dataChanged,
                     [this](const QModelIndex& a, const QModelIndex&) { log << QStringLiteral("~%1").arg(a.row()); });
    QObject::connect(&list, &QAbstractItemModel::modelReset, [this] { log << QStringLiteral("reset"); });
  }
  QStringList names() const {
    QStringList out;
    for (int row = 0; row < list.rowCount(); ++row)
      out << list.data(list.index(row), FindingList::FindingRole).value<Finding>().name();
    return out;
  }

  FindingList list;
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
  // rows moved; a tab hides and brings back rows without touching the rest.
  void followsWithTheSmallestChanges() {
    DrummetFixture f;
    Watched w(f.spice.get());
    f.scanned(four());
    QCOMPARE(w.names(), (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(w.log, QStringList{"+0..3"});

    w.log.clear();
    f.spice->toggle(f.spice->findings()[2]);
    QCOMPARE(w.log, QStringList{"~2"});
    QVERIFY(!w.list.data(w.list.index(2), FindingList::FindingRole).value<Finding>().selected);

    w.log.clear();
    f.spice->setShowing(Kind::Cache);
    QCOMPARE(w.names(), (QStringList{"b", "d"}));
    QCOMPARE(w.log, (QStringList{"-0..0", "-1..1"}));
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
  }

  void aNewScanReplacesEveryRow() {
    DrummetFixture f;
    Watched w(f.spice.get());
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

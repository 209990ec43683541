#include "spices/Brumel/WoundList.h"
#include "spices/Brumel/tests/BrumelFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList rows(const WoundList& list) {
  QStringList out;
  for (int i = 0; i < list.rowCount(); ++i) out << list.index(i).data(WoundList::WoundRole).value<Wound>().preview;
  return out;
}

}  // namespace

class TestWoundList : public QObject {
  Q_OBJECT
 private slots:
  // Through every kind of change the rows stay those of visible(), as the tester checks.
  void followsTheSpice() {
    BrumelFixture f;
    WoundList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.setSpice(&f.spice);
    const auto check = [&] { QCOMPARE(rows(list), f.visiblePreviews()); };
    for (const char* s : {"green", "black", "white", "oolong", "rooibos"}) f.copy(s);
    check();
    f.copy("green");
    check();
    f.spice.togglePin(f.held("black"));
    check();
    f.spice.setSearch("o");
    check();
    f.spice.setSearch("");
    check();
    f.spice.forget(f.held("white"));
    check();
    f.spice.rest();
    check();
    list.setSpice(nullptr);
    QCOMPARE(list.rowCount(), 0);
  }

  // A refreshed copy moves its row: the row is not made anew.
  void aRepeatedCopyMovesItsRow() {
    BrumelFixture f;
    for (const char* s : {"a", "b", "c"}) f.copy(s);
    WoundList list;
    list.setSpice(&f.spice);
    QPersistentModelIndex a = list.index(2);
    QSignalSpy moved(&list, &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    f.copy("a");
    QCOMPARE(rows(list), QStringList({"a", "c", "b"}));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(a.row(), 0);
    QCOMPARE(changed.count(), 1);  // its time
  }

  void limitKeepsTheFirstRows() {
    BrumelFixture f;
    WoundList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.setLimit(5);
    list.setSpice(&f.spice);
    QSignalSpy count(&list, &WoundList::countChanged);
    for (int i = 1; i <= 7; ++i) f.copy(QString::number(i));
    QCOMPARE(rows(list), QStringList({"7", "6", "5", "4", "3"}));
    QCOMPARE(count.count(), 5);
    f.spice.togglePin(f.held("1"));
    QCOMPARE(rows(list), QStringList({"1", "7", "6", "5", "4"}));
    list.setLimit(0);
    QCOMPARE(list.count(), 7);
  }
};

QTEST_GUILESS_MAIN(TestWoundList)
#include "tst_woundlist.moc"

#include "kit/KeyedListModel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Leaf {
  QString id;
  int value = 0;
  bool operator==(const Leaf&) const = default;
};

// A list written as ids with an optional value: "a b=2 c".
QList<Leaf> leaves(const QString& text) {
  QList<Leaf> out;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    const QStringList parts = word.split('=');
    out.append({parts[0], parts.size() > 1 ? parts[1].toInt() : 0});
  }
  return out;
}

QString spelled(const QList<Leaf>& list) {
  QStringList words;
  for (const Leaf& l : list) words << (l.value ? l.id + '=' + QString::number(l.value) : l.id);
  return words.join(' ');
}

// What a view saw of one assignment.
struct Seen {
  explicit Seen(QAbstractItemModel* model)
      : inserted(model, &QAbstractItemModel::rowsInserted),
        removed(model, &QAbstractItemModel::rowsRemoved),
        moved(model, &QAbstractItemModel::rowsMoved),
        changed(model, &QAbstractItemModel::dataChanged),
        reset(model, &QAbstractItemModel::modelReset) {}
  int rows(const QSignalSpy& spy) const {
    int n = 0;
    for (const auto& args : spy) n += args.at(2).toInt() - args.at(1).toInt() + 1;
    return n;
  }
  QSignalSpy inserted, removed, moved, changed, reset;
};

}  // namespace

class TestKeyedListModel : public QObject {
  Q_OBJECT
 private slots:
  // Each assignment touches only the rows it must: `inserts` and `removes`
  // count rows, `runs` the insert and remove notices, `moves` and `changes`
  // rows; a kept row's index follows it by key.
  void assignsWithTheFewestChanges_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("inserts");
    QTest::addColumn<int>("removes");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("resets");
    QTest::newRow("unchanged") << "a b c" << "a b c" << 0 << 0 << 0 << 0 << 0 << false;
    QTest::newRow("from nothing") << "" << "a b c" << 3 << 0 << 1 << 0 << 0 << false;
    QTest::newRow("to nothing") << "a b c" << "" << 0 << 3 << 1 << 0 << 0 << false;
    QTest::newRow("inserted in front") << "a b" << "x y a b" << 2 << 0 << 1 << 0 << 0 << false;
    QTest::newRow("inserted in two places") << "a b" << "a x b y z" << 3 << 0 << 2 << 0 << 0 << false;
    QTest::newRow("removed in a run") << "a b c d" << "a d" << 0 << 2 << 1 << 0 << 0 << false;
    QTest::newRow("removed in two runs") << "a b c d e" << "b d" << 0 << 3 << 3 << 0 << 0 << false;
    QTest::newRow("one moved up") << "a b c" << "c a b" << 0 << 0 << 0 << 1 << 0 << false;
    QTest::newRow("reversed") << "a b c d" << "d c b a" << 0 << 0 << 0 << 3 << 0 << false;
    QTest::newRow("a value changed") << "a b c" << "a b=2 c" << 0 << 0 << 0 << 0 << 1 << false;
    QTest::newRow("moved and changed") << "a b c" << "c=5 a b" << 0 << 0 << 0 << 1 << 1 << false;
    QTest::newRow("all at once") << "a b c d" << "e d=1 b f" << 2 << 2 << 4 << 1 << 1 << false;
    QTest::newRow("a key twice: nothing to key by") << "a b" << "a a" << 0 << 0 << 0 << 0 << 0 << true;
    QTest::newRow("a key twice before") << "a a" << "a b" << 0 << 0 << 0 << 0 << 0 << true;
  }
  void assignsWithTheFewestChanges() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, inserts);
    QFETCH(int, removes);
    QFETCH(int, runs);
    QFETCH(int, moves);
    QFETCH(int, changes);
    QFETCH(bool, resets);
    KeyedList<Leaf> list("leaf");
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.assign(leaves(before));
    QList<std::pair<QPersistentModelIndex, QString>> kept;
    for (int i = 0; i < list.rowCount(); ++i) kept.append({QPersistentModelIndex(list.index(i)), list.list()[i].id});
    Seen seen(&list);
    QSignalSpy counted(&list, &KeyedListBase::countChanged);

    QCOMPARE(list.assign(leaves(after)), before != after);
    QCOMPARE(spelled(list.list()), after);
    QCOMPARE(list.count(), leaves(after).size());
    QCOMPARE(counted.size(), leaves(before).size() == leaves(after).size() ? 0 : 1);
    QCOMPARE(seen.reset.size(), resets ? 1 : 0);
    if (resets) return;
    QCOMPARE(seen.rows(seen.inserted), inserts);
    QCOMPARE(seen.rows(seen.removed), removes);
    QCOMPARE(seen.inserted.size() + seen.removed.size(), runs);
    QCOMPARE(seen.moved.size(), moves);
    QCOMPARE(seen.changed.size(), changes);
    for (const auto& entry : kept) {
      const QPersistentModelIndex& index = entry.first;
      if (!index.isValid()) {
        QVERIFY(!leaves(after).contains(Leaf{entry.second, 0}));
        continue;
      }
      const Leaf row = index.data(KeyedListBase::RowRole).value<Leaf>();
      QCOMPARE(row.id, entry.second);
      QCOMPARE(row, leaves(after).at(index.row()));
    }
  }

  // A view reads the rows under the owner's name, and nothing under another role.
  void showsRowsUnderItsRoleName() {
    KeyedList<Leaf> list("leaf");
    list.assign(leaves("a b=2"));
    QCOMPARE(list.roleNames().value(KeyedListBase::RowRole), "leaf");
    QCOMPARE(list.data(list.index(1), KeyedListBase::RowRole).value<Leaf>(), (Leaf{"b", 2}));
    QVERIFY(!list.data(list.index(1), Qt::DisplayRole).isValid());
    QCOMPARE(list.property("count").toInt(), 2);
  }

  // A long list is made, and grown at its front, with one notice each.
  void aLongListGrowsInOneRun() {
    QList<Leaf> many;
    for (int i = 0; i < 20000; ++i) many.append({QString::number(i), i});
    KeyedList<Leaf> list("leaf");
    Seen seen(&list);
    list.assign(many);
    many.prepend({"new", 0});
    list.assign(many);
    QCOMPARE(seen.inserted.size(), 2);
    QCOMPARE(list.list(), many);
  }
};

QTEST_MAIN(TestKeyedListModel)
#include "tst_keyedlistmodel.moc"

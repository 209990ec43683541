#include "spices/Lumbra/CaptureList.h"
#include "spices/Lumbra/tests/LumbraFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// The first and last row of each change signalled, as "first-last".
QStringList spans(const QSignalSpy& spy) {
  QStringList out;
  for (const QList<QVariant>& call : spy) out << QString("%1-%2").arg(call[1].toInt()).arg(call[2].toInt());
  return out;
}

}  // namespace

// The views' list follows the spice with the smallest row changes, so each
// shot keeps its row (and what the row shows open).
class TestCaptureList : public QObject {
  Q_OBJECT
 private slots:
  void followsEachChangeWithTheSmallestRowChanges() {
    LumbraFixture f;
    CaptureList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.setSpice(&f.spice);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted), removed(&list, &QAbstractItemModel::rowsRemoved),
        changed(&list, &QAbstractItemModel::dataChanged), reset(&list, &QAbstractItemModel::modelReset);

    const QUuid a = f.take(1), b = f.take(2), c = f.take(3);
    QCOMPARE(spans(inserted), QStringList({"0-0", "0-0", "0-0"}));
    const QPersistentModelIndex rowOfA = list.index(2);

    f.recogniser->answer(b, {"beta"});
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.first()[0].toModelIndex().row(), 1);
    QCOMPARE(list.data(list.index(1), CaptureList::CaptureRole).value<Capture>().text, QString("beta"));

    f.spice.forget(*f.shot(c));
    QCOMPARE(spans(removed), QStringList{"0-0"});
    QCOMPARE(rowOfA.row(), 1);
    QCOMPARE(rowOfA.data(CaptureList::CaptureRole).value<Capture>().id, a);

    inserted.clear();
    removed.clear();
    for (int i = 0; i < LumbraSpice::capacity - 2; ++i) f.take(10 + i);
    QCOMPARE(list.rowCount(), LumbraSpice::capacity);
    QVERIFY(removed.isEmpty());
    inserted.clear();
    f.take(99);  // pushes out a, the oldest, before the new one comes in
    QCOMPARE(spans(inserted), QStringList{"0-0"});
    QCOMPARE(spans(removed), QStringList{"19-19"});
    QVERIFY(!rowOfA.isValid());

    removed.clear();
    f.spice.rest();
    QCOMPARE(spans(removed), QStringList{"0-19"});
    QCOMPARE(list.rowCount(), 0);
    QCOMPARE(reset.count(), 0);
  }
};

QTEST_GUILESS_MAIN(TestCaptureList)
#include "tst_capturelist.moc"

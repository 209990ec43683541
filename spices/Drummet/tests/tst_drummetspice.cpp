#include "spices/Drummet/Drummet.h"
#include "spices/Drummet/tests/DrummetFixture.h"

#include <QLocale>

#include <sys/resource.h>

using Kind = Finding::Kind;

namespace {

// Three chosen findings, one of each kind, largest first.
QList<Finding> threeKinds() {
  return {found(Kind::Large, "Videos/film.mkv", 300 * MB), found(Kind::Cache, ".cache/thumbnails", 40 * MB),
          found(Kind::Leftover, ".var/app/org.example.Gone", 12 * MB)};
}

}  // namespace

class TestDrummetSpice : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  // The job runs behind the user off the main thread; its result arrives
  // there, the findings first and then the end of the scan.
  void scanDeliversInTheBackground() {
    DrummetFixture f;
    f.scanned({found(Kind::Cache, ".cache/old", 30 * MB)});
    const QList<Finding> three = threeKinds();
    f.source->script(three);
    QStringList order;
    connect(f.spice.get(), &DrummetSpice::findingsChanged, [&] { order << "findings"; });
    connect(f.spice.get(), &DrummetSpice::isScanningChanged, [&] { order << "scanning"; });
    const QDateTime now(QDate(2026, 5, 17), QTime(18, 30), Qt::UTC);
    f.clock.setWallTime(now);
    f.spice->scan();
    QVERIFY(f.spice->isScanning());
    QVERIFY(f.spice->findings().isEmpty());
    QVERIFY(f.source->waitForStarted(2));
    QCOMPARE(f.source->askedAt(1), now);
    QCOMPARE(f.source->niceness(1), std::max(getpriority(PRIO_PROCESS, 0), DrummetSpice::scanNiceness));
    order.clear();
    f.deliver(1);
    QTRY_VERIFY(!f.spice->isScanning());
    QCOMPARE(order, (QStringList{"findings", "scanning"}));
    QCOMPARE(f.spice->findings(), three);
  }

  // The panel, the popover and the demo seeding may all ask while one runs.
  void aSecondScanIsIgnored_data() {
    QTest::addColumn<bool>("demo");
    QTest::newRow("scan") << false;
    QTest::newRow("the demo seeding") << true;
  }
  void aSecondScanIsIgnored() {
    QFETCH(bool, demo);
    DrummetFixture f;
    f.source->script(threeKinds());
    f.spice->scan();
    QVERIFY(f.source->waitForStarted(1));
    QSignalSpy changes(f.spice.get(), &DrummetSpice::findingsChanged);
    if (demo)
      f.spice->seedDemo({});
    else
      f.spice->scan();
    QVERIFY(changes.isEmpty());
    f.deliver(0);
    QTRY_VERIFY(!f.spice->isScanning());
    QCOMPARE(f.source->started(), 1);
    QCOMPARE(f.spice->findings().size(), 3);
  }

  // A resting spice still takes the demo seeding's scan, and keeps its
  // findings until it next rests.
  void theDemoScansWhileOff() {
    DrummetFixture f;
    f.source->script(threeKinds());
    f.spice->seedDemo({});
    f.deliver(0);
    QCOMPARE(f.spice->findings().size(), 3);
    f.spice->steep();
    QCOMPARE(f.spice->findings().size(), 3);
    f.spice->rest();
    QVERIFY(f.spice->findings().isEmpty());
  }

  // A rest drops the findings and the scan flag but not the job: it still
  // delivers, and a scan after the rest runs a second job; each stores its
  // list when it ends, so the one to end later is the one kept.
  void restMidScanAndANewScanAfterIt_data() {
    QTest::addColumn<bool>("firstEndsFirst");
    QTest::newRow("the first job ends first") << true;
    QTest::newRow("the second job ends first") << false;
  }
  void restMidScanAndANewScanAfterIt() {
    QFETCH(bool, firstEndsFirst);
    DrummetFixture f;
    const QList<Finding> first{found(Kind::Cache, ".cache/a", 30 * MB)};
    const QList<Finding> second{found(Kind::Cache, ".cache/b", 40 * MB)};
    f.source->script(first);
    f.source->script(second);
    f.spice->steep();
    f.spice->scan();
    f.spice->rest();
    QVERIFY(!f.spice->isScanning());
    QVERIFY(f.spice->findings().isEmpty());
    f.spice->steep();
    f.spice->scan();
    QVERIFY(f.source->waitForStarted(2));
    const int early = firstEndsFirst ? 0 : 1;
    const int late = 1 - early;
    f.deliver(early);
    QCOMPARE(f.spice->findings(), early == 0 ? first : second);
    // The first to end says the scan is over while the other still runs.
    QVERIFY(!f.spice->isScanning());
    QVERIFY(!f.source->stopped(late));
    f.deliver(late);
    QCOMPARE(f.spice->findings(), late == 0 ? first : second);
  }

  void restKeepsWhatWasMovedAndTheKindShown() {
    DrummetFixture f;
    f.spice->steep();
    f.scanned(threeKinds());
    f.spice->setShowing(Kind::Cache);
    f.spice->setAll(false);
    f.cleared();
    QCOMPARE(f.spice->lastReclaimed(), 312 * MB);
    f.spice->rest();
    f.spice->steep();
    QVERIFY(f.spice->findings().isEmpty());
    QCOMPARE(f.spice->showing(), std::optional(Kind::Cache));
    QCOMPARE(f.spice->lastReclaimed(), 312 * MB);
  }

  // What the Trash refuses stays, still chosen, counts for nothing, and is told.
  void clearMovesWhatTheTrashTakes_data() {
    QTest::addColumn<QList<int>>("refused");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<qint64>("reclaimed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("all three") << QList<int>{} << QList<int>{} << 352 * MB << QString();
    QTest::newRow("two of three") << QList<int>{2} << QList<int>{2} << 340 * MB
                                  << "1 item could not be moved to the Trash: no Trash on that disk.";
    QTest::newRow("none") << QList<int>{0, 1, 2} << QList<int>{0, 1, 2} << qint64(0)
                          << "3 items could not be moved to the Trash: no Trash on that disk.";
  }
  void clearMovesWhatTheTrashTakes() {
    QFETCH(QList<int>, refused);
    QFETCH(QList<int>, left);
    QFETCH(qint64, reclaimed);
    QFETCH(QString, refusal);
    DrummetFixture f;
    // A move before, so that moving nothing visibly sets the amount to 0.
    f.scanned({found(Kind::Cache, ".cache/before", 25 * MB)});
    f.cleared();
    QCOMPARE(f.spice->lastReclaimed(), 25 * MB);

    const QList<Finding> three = threeKinds();
    f.scanned(three);
    for (int i : refused) f.files.refuse(three[i].item.path);
    f.cleared();
    QCOMPARE(f.files.requests().last(), itemsOf(three));
    QList<Finding> expected;
    for (int i : left) expected << three[i];
    QCOMPARE(f.spice->findings(), expected);
    QCOMPARE(f.spice->lastReclaimed(), reclaimed);
    QCOMPARE(f.spice->selectedBytes(), f.spice->totalBytes());
    QCOMPARE(f.spice->refusal(), refusal);
  }

  // The reason told is the first refused item's; an item that is no longer
  // what was found leaves the choice, one the Trash could not take stays in
  // it. Only what moved counts as moved.
  void aRefusalIsToldWithItsReason_data() {
    QTest::addColumn<Files::Trashed>("why");
    QTest::addColumn<bool>("stillChosen");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("changed") << Files::Trashed::Changed << false
                             << "2 items could not be moved to the Trash: changed since the scan.";
    QTest::newRow("gone") << Files::Trashed::Gone << false
                          << "2 items could not be moved to the Trash: no longer there.";
    QTest::newRow("a full disk") << Files::Trashed::NoSpace << true
                                 << "2 items could not be moved to the Trash: no space left on the device.";
    QTest::newRow("a read-only disk") << Files::Trashed::ReadOnly << true
                                      << "2 items could not be moved to the Trash: the disk is read-only.";
    QTest::newRow("not allowed") << Files::Trashed::Denied << true
                                 << "2 items could not be moved to the Trash: permission denied.";
  }
  void aRefusalIsToldWithItsReason() {
    QFETCH(Files::Trashed, why);
    QFETCH(bool, stillChosen);
    QFETCH(QString, refusal);
    DrummetFixture f;
    const QDateTime now(QDate(2026, 5, 17), QTime(18, 30), Qt::UTC);
    f.clock.setWallTime(now);
    const QList<Finding> three = threeKinds();
    f.scanned(three);
    f.files.refuse(three[1].item.path, why);
    f.files.refuse(three[2].item.path, Files::Trashed::Failed);
    QSignalSpy told(f.spice.get(), &DrummetSpice::refusalChanged);
    f.cleared();
    QCOMPARE(f.files.deletedAt(), QList<QDateTime>{now});
    QCOMPARE(f.spice->refusal(), refusal);
    QCOMPARE(told.count(), 1);
    QCOMPARE(f.paths(), (QList<QByteArray>{three[1].item.path, three[2].item.path}));
    QCOMPARE(f.spice->findings()[0].selected, stillChosen);
    QVERIFY(f.spice->findings()[1].selected);
    QCOMPARE(f.spice->lastReclaimed(), 300 * MB);

    // Told until the next move is asked, and again after it.
    f.spice->clear();
    QCOMPARE(f.spice->refusal(), QString());
    f.files.finish();
    QCoreApplication::processEvents();
    QVERIFY(!f.spice->refusal().isEmpty());
    QCOMPARE(f.spice->lastReclaimed(), 0);
    // And until the next scan.
    f.scanned(three);
    QCOMPARE(f.spice->refusal(), QString());
  }

  void clearWithNothingChosenAsksNothing() {
    DrummetFixture f;
    f.scanned(threeKinds());
    f.spice->setAll(false);
    f.cleared();
    QVERIFY(f.files.requests().isEmpty());
    QCOMPARE(f.spice->findings().size(), 3);
    QCOMPARE(f.spice->lastReclaimed(), 0);
  }

  // setAll acts on the kind shown; the chosen size and clear() do not look at it.
  void setAllHonoursTheTabAndClearIgnoresIt() {
    DrummetFixture f;
    const QList<Finding> three = threeKinds();
    f.scanned(three);
    f.spice->setShowing(Kind::Cache);
    f.spice->setAll(false);
    QCOMPARE(f.spice->selectedBytes(), 312 * MB);
    QVERIFY(!f.spice->findings()[1].selected);
    f.cleared();
    QCOMPARE(f.files.requests(), QList<QList<Files::Item>>{itemsOf({three[0], three[2]})});
    QCOMPARE(f.paths(), QList<QByteArray>{three[1].item.path});
    QCOMPARE(f.spice->lastReclaimed(), 312 * MB);
    f.spice->setShowing(std::nullopt);
    f.spice->setAll(true);
    QCOMPARE(f.spice->selectedBytes(), 40 * MB);
  }

  void toggleFlipsOnlyTheCurrentFinding() {
    DrummetFixture f;
    const QList<Finding> old{found(Kind::Cache, ".cache/a", 30 * MB)};
    f.scanned(old);
    const Finding before = f.spice->findings()[0];
    f.spice->toggle(before);
    QVERIFY(!f.spice->findings()[0].selected);
    f.spice->toggle(before);
    QCOMPARE(f.spice->findings()[0], before);

    // The same item found again is another finding.
    f.scanned({found(Kind::Cache, ".cache/a", 30 * MB)});
    QSignalSpy changes(f.spice.get(), &DrummetSpice::findingsChanged);
    f.spice->toggle(before);
    QVERIFY(changes.isEmpty());
    QVERIFY(f.spice->findings()[0].selected);
  }

  // A move answered after a newer scan applies to that scan's findings, by path.
  void aLateMoveMatchesTheCurrentFindingsByUrl() {
    DrummetFixture f;
    const QList<Finding> three = threeKinds();
    f.scanned(three);
    f.files.hold();
    f.files.refuse(three[1].item.path);
    f.spice->clear();
    f.scanned({found(Kind::Large, "Videos/film.mkv", 310 * MB), found(Kind::Cache, ".cache/thumbnails", 40 * MB)});
    f.files.finish();
    QCoreApplication::processEvents();
    QCOMPARE(f.paths(), QList<QByteArray>{three[1].item.path});
    // From what was asked, not what the newer scan measured.
    QCOMPARE(f.spice->lastReclaimed(), 312 * MB);
  }

  // Hand-backs hold the spice weakly: a move or a scan that ends after the
  // spice has gone changes nothing, and the move is still made.
  void handBacksOutliveTheSpice() {
    DrummetFixture f;
    const QList<Finding> three = threeKinds();
    f.scanned(three);
    f.files.hold();
    f.spice->clear();
    f.source->script(three);
    f.spice->rest();
    f.spice->scan();
    QVERIFY(f.source->waitForStarted(2));
    f.spice.reset();
    // Its scan was told to stop, and the spice waited for it.
    QVERIFY(f.source->stopped(1));
    f.files.finish();
    QCoreApplication::processEvents();
    QCOMPARE(f.files.trashed(), (QList<QByteArray>{three[0].item.path, three[1].item.path, three[2].item.path}));
  }

  void visibleIsTheKindShownLargestFirst() {
    DrummetFixture f;
    const QList<Finding> scripted{found(Kind::Cache, ".cache/a", 5 * MB), found(Kind::Large, "Videos/b", 9 * MB),
                                  found(Kind::Leftover, ".var/app/c.d", 5 * MB), found(Kind::Cache, ".cache/e", 7 * MB)};
    f.scanned(scripted);
    const auto names = [&] {
      QStringList out;
      for (const Finding& finding : f.spice->visible()) out << finding.name();
      return out;
    };
    QCOMPARE(names(), (QStringList{"b", "e", "a", "c.d"}));
    f.spice->setShowing(Kind::Cache);
    QCOMPARE(names(), (QStringList{"e", "a"}));
    QCOMPARE(f.spice->total(Kind::Cache), 12 * MB);
    QCOMPARE(f.spice->total(Kind::Large), 9 * MB);
    QCOMPARE(f.spice->totalBytes(), 26 * MB);
    f.spice->setAll(false);
    f.spice->setShowing(std::nullopt);
    f.spice->setAll(false);
    QCOMPARE(f.spice->selectedBytes(), 0);
    f.scanned({});
    QCOMPARE(f.spice->total(Kind::Cache), 0);
  }

  // From the views, as a kind's raw value; any other text changes nothing.
  void showingByName() {
    DrummetFixture f;
    QSignalSpy changes(f.spice.get(), &DrummetSpice::showingChanged);
    f.spice->setShowingName("Large file");
    QCOMPARE(f.spice->showing(), std::optional(Kind::Large));
    f.spice->setShowingName("large file");
    f.spice->setShowingName("Large file");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(f.spice->showingName(), "Large file");
    f.spice->setShowingName("");
    QCOMPARE(f.spice->showing(), std::nullopt);
  }

  // Decimal megabytes or gigabytes only.
  void sizes_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0 MB";
    QTest::newRow("a few bytes") << qint64(1500) << "0 MB";
    QTest::newRow("just under a megabyte") << qint64(999999) << "1 MB";
    QTest::newRow("20 MiB") << qint64(20971521) << "21 MB";
    QTest::newRow("100 MiB") << qint64(104857601) << "104.9 MB";
    QTest::newRow("just under a gigabyte") << qint64(999960000) << "1 GB";
    QTest::newRow("gigabytes") << qint64(15550000000) << "15.55 GB";
    QTest::newRow("no terabytes") << qint64(2500000000000) << "2500 GB";
  }
  void sizes() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(Drummet::asSize(bytes), text);
  }
};

QTEST_GUILESS_MAIN(TestDrummetSpice)
#include "tst_drummetspice.moc"

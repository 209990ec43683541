#include "spices/Crimble/StagedList.h"
#include "spices/Crimble/tests/CrimbleFixture.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString& path, qint64 bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QVERIFY(f.resize(bytes));
}

}  // namespace

// The shelf and its panel against a fake desktop: the setting, the list of
// parked files, where the panel goes and when it exists.
class TestCrimbleSpice : public QObject {
  Q_OBJECT
 private slots:
  void identity() {
    CrimbleFixture f(true);
    QCOMPARE(f.spice->id(), QString("crimble"));
    QCOMPARE(f.spice->role(), QString("File Shelf"));
    QVERIFY(!f.spice->summary().contains("notch"));
    QCOMPARE(f.spice->wave(), Wave::Three);
    QVERIFY(!f.spice->steepsByDefault());
  }

  // Qt's coordinates: y grows downwards from the top of the screen.
  void placesThePanelUnderTheTopCentre_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("inset");
    QTest::addColumn<QPoint>("origin");
    const QRect laptop(0, 0, 1512, 982);
    QTest::newRow("1512 × 982 under a 32-pixel housing") << laptop << laptop << 32 << QPoint(586, 34);
    QTest::newRow("1512 × 982 with none") << laptop << laptop << 0 << QPoint(586, 2);
    QTest::newRow("a negative inset counts as none") << laptop << laptop << -5 << QPoint(586, 2);
    QTest::newRow("under a 28-pixel top panel") << QRect(0, 0, 1280, 800) << QRect(0, 28, 1280, 772) << 0
                                                << QPoint(470, 30);
    // Centred on the full width, whatever a side panel takes of it.
    QTest::newRow("beside a left panel") << QRect(0, 0, 1280, 800) << QRect(48, 0, 1232, 800) << 0
                                         << QPoint(470, 2);
    QTest::newRow("a primary screen right of another") << QRect(1280, 0, 1920, 1080) << QRect(1280, 0, 1920, 1080)
                                                        << 0 << QPoint(2070, 2);
  }
  void placesThePanelUnderTheTopCentre() {
    QFETCH(QRect, geometry);
    QFETCH(QRect, available);
    QFETCH(int, inset);
    QFETCH(QPoint, origin);
    CrimbleFixture f(true);
    f.host->screen = ShelfScreen{geometry, available, inset};
    f.steep();
    QVERIFY(f.host->window());
    QCOMPARE(f.host->window()->size(), QSize(340, 128));
    QCOMPARE(f.host->window()->position(), origin);
    QVERIFY(f.host->window()->shown);
  }

  void withoutAScreenThePanelStillShowsAtTheOrigin() {
    CrimbleFixture f(true);
    f.host->screen.reset();
    f.steep();
    QVERIFY(f.host->window());
    QVERIFY(f.host->window()->shown);
    QCOMPARE(f.host->window()->position(), QPoint(0, 0));
  }

  void firstLaunchStoresTrueAndShowsNothing() {
    CrimbleFixture f(true);
    QVERIFY(f.spice->showShelf());
    QCOMPARE(f.defaults.writes().size(), 1);
    QCOMPARE(f.defaults.writes().first().key, QString("crimble.showShelf"));
    QCOMPARE(f.defaults.writes().first().value, QVariant(true));
    QCOMPARE(f.host->made(), 0);
  }

  // Anything stored that is not a Bool counts as nothing; either way a Bool is written back.
  void readsTheStoredSetting_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("shown");
    QTest::newRow("false") << QVariant(false) << false;
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("a string") << QVariant(QString("no")) << true;
    QTest::newRow("a number") << QVariant(qlonglong(0)) << true;
  }
  void readsTheStoredSetting() {
    QFETCH(QVariant, stored);
    QFETCH(bool, shown);
    CrimbleFixture f;
    f.defaults.seed("crimble.showShelf", stored);
    f.make();
    QCOMPARE(f.spice->showShelf(), shown);
    QCOMPARE(f.defaults.object("crimble.showShelf"), QVariant(shown));
    QCOMPARE(f.defaults.writes().size(), 1);
    f.steep();
    QCOMPARE(f.host->window() != nullptr, shown);
  }

  // The follow-up runs on every assignment: the write, and present(), which
  // brings the panel forward without making or moving it.
  void anEqualShowShelfStillPresentsAndWrites() {
    CrimbleFixture f(true);
    f.steep();
    FakePanelWindow* window = f.host->window();
    QVERIFY(window);
    const QPoint placed = window->position();
    f.host->screen = ShelfScreen{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 0};
    f.defaults.clearWrites();
    QSignalSpy changed(f.spice.get(), &CrimbleSpice::showShelfChanged);

    f.spice->setShowShelf(true);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.defaults.writes().size(), 1);
    QCOMPARE(f.defaults.writes().first().value, QVariant(true));
    QCOMPARE(window->frontings, 2);
    QCOMPARE(f.host->made(), 1);
    QCOMPARE(f.host->window(), window);
    QCOMPARE(window->position(), placed);
  }

  void turningTheSettingOffDropsThePanelAndOnMakesANewOne() {
    CrimbleFixture f(true);
    f.steep();
    f.spice->setShowShelf(false);
    QCOMPARE(f.host->window(), nullptr);
    QCOMPARE(f.defaults.object("crimble.showShelf"), QVariant(false));

    // Placed on the screen that is primary by then.
    f.host->screen = ShelfScreen{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 0};
    f.spice->setShowShelf(true);
    QCOMPARE(f.host->made(), 2);
    QVERIFY(f.host->window()->shown);
    QCOMPARE(f.host->window()->position(), QPoint(790, 2));
  }

  void offTheSettingShowsNothing() {
    CrimbleFixture f(true);
    f.spice->setShowShelf(true);
    QCOMPARE(f.host->made(), 0);
    f.spice->setShowShelf(false);
    f.steep();
    QCOMPARE(f.host->made(), 0);
    QVERIFY(!f.spice->hasPanel());
  }

  void restForgetsTheFilesAndDropsThePanel() {
    CrimbleFixture f(true);
    f.steep();
    f.spice->stage(CrimbleFixture::numbered(3));
    QSignalSpy changed(f.spice.get(), &CrimbleSpice::stagedChanged);
    f.rest();
    QVERIFY(f.spice->staged().isEmpty());
    QVERIFY(changed.count() >= 1);
    QCOMPARE(f.host->window(), nullptr);
    QVERIFY(f.spice->showShelf());

    f.steep();
    QCOMPARE(f.host->made(), 2);
    QVERIFY(f.host->window()->shown);
    QVERIFY(f.spice->staged().isEmpty());
  }

  // As the demo seeding does, whether the spice is on or off.
  void filesStagedWhileOffStayUntilTheNextRest() {
    CrimbleFixture f(true);
    DemoContent demo;
    f.spice->seedDemo(demo);
    QVERIFY(f.spice->staged().isEmpty());
    demo.files = CrimbleFixture::numbered(2);
    f.spice->seedDemo(demo);
    QCOMPARE(f.stagedUrls(), CrimbleFixture::numbered(2));
    QCOMPARE(f.host->made(), 0);
    f.steep();
    QVERIFY(f.host->window()->shown);
    QCOMPARE(f.spice->count(), 2);
    f.rest();
    QCOMPARE(f.spice->count(), 0);
  }

  void aStagedItemIsAReferenceAsItArrived() {
    CrimbleFixture f(true);
    const QUrl url("file:///home/me/Report%20final.pdf");
    f.spice->stage({url, QUrl("file:///home/me/Folder/")});
    const Staged& item = f.spice->staged().first();
    QCOMPARE(item.url, url);
    QCOMPARE(item.name, QString("Report final.pdf"));
    QCOMPARE(item.path(), QString("/home/me/Report final.pdf"));
    QCOMPARE(item.addedAt, f.clock.wallNow());
    QCOMPARE(f.spice->staged().last().name, QString("Folder"));
    QVERIFY(!item.id.isNull());
    QVERIFY(item.id != f.spice->staged().last().id);
  }

  void stagesEachUrlOnce_data() {
    QTest::addColumn<QList<QUrl>>("held");
    QTest::addColumn<QList<QUrl>>("dropped");
    QTest::addColumn<QList<QUrl>>("shelf");
    const QUrl a = QUrl::fromLocalFile("/f/a"), b = QUrl::fromLocalFile("/f/b");
    QTest::newRow("twice in one call") << QList<QUrl>{} << QList<QUrl>{a, b, a} << QList<QUrl>{a, b};
    QTest::newRow("already on the shelf") << QList<QUrl>{a} << QList<QUrl>{b, a} << QList<QUrl>{a, b};
    // By their text, not by the file they name.
    const QUrl aOnLocalhost("file://localhost/f/a");
    QTest::newRow("another spelling") << QList<QUrl>{a} << QList<QUrl>{aOnLocalhost} << QList<QUrl>{a, aOnLocalhost};
  }
  void stagesEachUrlOnce() {
    QFETCH(QList<QUrl>, held);
    QFETCH(QList<QUrl>, dropped);
    QFETCH(QList<QUrl>, shelf);
    CrimbleFixture f(true);
    f.spice->stage(held);
    const QList<Staged> before = f.spice->staged();
    f.spice->stage(dropped);
    QCOMPARE(f.stagedUrls(), shelf);
    for (qsizetype i = 0; i < before.size(); ++i) QCOMPARE(f.spice->staged()[i], before[i]);
  }

  void keepsTheNewestTwelve_data() {
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("added");
    QTest::addColumn<QList<QUrl>>("shelf");
    QTest::newRow("12 and 3 more") << 12 << 3 << CrimbleFixture::numbered(9, 4) + CrimbleFixture::numbered(3, 101);
    QTest::newRow("15 at once") << 0 << 15 << CrimbleFixture::numbered(12, 104);
    QTest::newRow("12 exactly") << 0 << 12 << CrimbleFixture::numbered(12, 101);
    QTest::newRow("10,000 onto 5") << 5 << 10000 << CrimbleFixture::numbered(12, 10089);
    QTest::newRow("5 onto 10") << 10 << 5 << CrimbleFixture::numbered(7, 4) + CrimbleFixture::numbered(5, 101);
  }
  void keepsTheNewestTwelve() {
    QFETCH(int, held);
    QFETCH(int, added);
    QFETCH(QList<QUrl>, shelf);
    CrimbleFixture f(true);
    f.spice->stage(CrimbleFixture::numbered(held));
    f.spice->stage(CrimbleFixture::numbered(added, 101));
    QCOMPARE(f.stagedUrls(), shelf);
  }

  // However large, a drop is one change of the list; one that adds nothing is none.
  void aDropIsOneChange_data() {
    QTest::addColumn<QList<QUrl>>("held");
    QTest::addColumn<QList<QUrl>>("dropped");
    QTest::addColumn<QList<QUrl>>("shelf");
    QTest::addColumn<int>("changes");
    const QList<QUrl> twelve = CrimbleFixture::numbered(12);
    QList<QUrl> repeats;
    for (int i = 0; i < 1000; ++i) repeats += CrimbleFixture::numbered(20, 101);
    QTest::newRow("20 new ones a thousand times") << twelve << repeats << CrimbleFixture::numbered(12, 109) << 1;
    QTest::newRow("only what is held") << twelve << twelve + twelve << twelve << 0;
    // Held ones dropped again keep their place, and go first when the shelf is full.
    QTest::newRow("the oldest again, and one new")
        << twelve << CrimbleFixture::numbered(1) + CrimbleFixture::numbered(1, 101)
        << CrimbleFixture::numbered(11, 2) + CrimbleFixture::numbered(1, 101) << 1;
    QTest::newRow("a new one twice, first place kept")
        << CrimbleFixture::numbered(2) << CrimbleFixture::urls({"/f/a", "/f/b", "/f/a"})
        << CrimbleFixture::numbered(2) + CrimbleFixture::urls({"/f/a", "/f/b"}) << 1;
  }
  void aDropIsOneChange() {
    QFETCH(QList<QUrl>, held);
    QFETCH(QList<QUrl>, dropped);
    QFETCH(QList<QUrl>, shelf);
    QFETCH(int, changes);
    CrimbleFixture f(true);
    f.spice->stage(held);
    StagedList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.setSpice(f.spice.get());
    QSignalSpy changed(f.spice.get(), &CrimbleSpice::stagedChanged);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    f.spice->stage(dropped);
    QCOMPARE(f.stagedUrls(), shelf);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(list.rowCount(), shelf.size());
    QCOMPARE(reset.count(), 0);
  }

  void removeTakesOffOnlyThatItem() {
    CrimbleFixture f(true);
    f.spice->stage(CrimbleFixture::numbered(3));
    const Staged middle = f.spice->staged()[1];
    QSignalSpy changed(f.spice.get(), &CrimbleSpice::stagedChanged);
    f.spice->remove(middle);
    QCOMPARE(f.stagedUrls(), CrimbleFixture::urls({"/f/1", "/f/3"}));
    // One no longer there changes nothing, and still tells the views.
    f.spice->remove(middle);
    QCOMPARE(f.stagedUrls(), CrimbleFixture::urls({"/f/1", "/f/3"}));
    QCOMPARE(changed.count(), 2);
    f.spice->clear();
    QVERIFY(f.spice->staged().isEmpty());
  }

  void revealAsksTheFileManager() {
    CrimbleFixture f(true);
    f.spice->stage(CrimbleFixture::numbered(2));
    f.spice->reveal(f.spice->staged().last());
    QCOMPARE(f.files.revealed(), CrimbleFixture::numbered(1, 2));
  }

  // Sizes as the file system gives them for the URL itself: a folder and a
  // file that is gone count nothing.
  void totalBytesAddsUpWhatIsThere() {
    QTemporaryDir dir;
    writeFile(dir.filePath("a.bin"), 1000);
    writeFile(dir.filePath("b.bin"), 2500);
    QDir(dir.path()).mkdir("folder");
    writeFile(dir.filePath("folder/inside.bin"), 7000);
    CrimbleFixture f(true);
    QCOMPARE(f.spice->totalBytes(), 0);
    QSignalSpy changed(f.spice.get(), &CrimbleSpice::totalBytesChanged);
    f.spice->stage(CrimbleFixture::urls({dir.filePath("a.bin"), dir.filePath("b.bin"), dir.filePath("folder"),
                                         dir.filePath("never.bin")}));
    f.settle();
    QCOMPARE(f.spice->totalBytes(), 3500);
    QCOMPARE(changed.count(), 1);

    QVERIFY(QFile::remove(dir.filePath("b.bin")));
    f.spice->measure();
    f.settle();
    QCOMPARE(f.spice->totalBytes(), 1000);
    f.spice->clear();
    f.settle();
    QCOMPARE(f.spice->totalBytes(), 0);
  }

  // A measure started before a change answers after the change's own: the later one counts.
  void aLateMeasureIsDropped() {
    QTemporaryDir dir;
    writeFile(dir.filePath("a.bin"), 1000);
    CrimbleFixture f(true);
    f.spice->stage(CrimbleFixture::urls({dir.filePath("a.bin")}));
    f.spice->clear();
    f.settle();
    QCOMPARE(f.spice->totalBytes(), 0);
  }

  // Sizes still being read when the spice goes are dropped with it.
  void theSpiceGoingWhileSizesAreReadIsSafe() {
    QTemporaryDir dir;
    writeFile(dir.filePath("a.bin"), 1000);
    CrimbleFixture f(true);
    f.spice->stage(CrimbleFixture::urls({dir.filePath("a.bin")}));
    QVERIFY(f.spice->measuring());
    QPointer<CrimbleSpice> gone(f.spice.get());
    f.spice.reset();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!gone);
  }

  // The views' rows follow the shelf by id, with the smallest changes.
  void theListFollowsTheShelf() {
    CrimbleFixture f(true);
    StagedList list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.setSpice(f.spice.get());
    f.spice->stage(CrimbleFixture::numbered(12));
    QCOMPARE(list.rowCount(), 12);
    const QString kept = list.data(list.index(5), StagedList::ItemRole).value<Staged>().idText();
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    f.spice->stage(CrimbleFixture::numbered(2, 101));
    QCOMPARE(list.rowCount(), 12);
    QCOMPARE(list.data(list.index(3), StagedList::ItemRole).value<Staged>().idText(), kept);
    QCOMPARE(list.data(list.index(11), StagedList::ItemRole).value<Staged>().url, QUrl::fromLocalFile("/f/102"));
    QCOMPARE(reset.count(), 0);
    QVERIFY(inserted.count() >= 1);
    QCOMPARE(removed.count(), 1);
    f.spice->remove(f.spice->staged()[4]);
    QCOMPARE(list.rowCount(), 11);
    f.spice->clear();
    QCOMPARE(list.rowCount(), 0);
    QCOMPARE(reset.count(), 0);
  }
};

QTEST_MAIN(TestCrimbleSpice)
#include "tst_crimblespice.moc"

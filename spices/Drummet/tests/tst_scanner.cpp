#include "spices/Drummet/Scanner.h"
#include "spices/Drummet/tests/GeneratedHome.h"

#include <QTest>

namespace {

constexpr qint64 MiB = 1024 * 1024;

// Findings as the tests compare them: kind, path, size and note, in order.
QStringList described(const GeneratedHome& h, const QList<Finding>& findings) {
  QStringList out;
  for (const Finding& f : findings) {
    out << QStringLiteral("%1 | %2 | %3 | %4")
               .arg(f.kindName(), h.relative(QFile::decodeName(f.item.path)))
               .arg(f.bytes)
               .arg(f.note);
  }
  return out;
}
QString row(const char* kind, const QString& path, qint64 bytes, const QString& note) {
  return QStringLiteral("%1 | %2 | %3 | %4").arg(QLatin1String(kind), path).arg(bytes).arg(note);
}

QStringList scan(const GeneratedHome& h, const ScanPlaces& places, int workers = Scanner::defaultWorkers) {
  return described(h, Scanner::run(places, h.now, {}, workers));
}
QStringList scan(const GeneratedHome& h) {
  return scan(h, h.places());
}

// A support folder that was last changed `ageDays` ago and holds `bytes`.
void leftover(const GeneratedHome& h, const QString& name, qint64 bytes, double ageDays = 60) {
  const QString folder = h.path(".var/app/" + name);
  h.file(folder + "/data/blob", bytes);
  h.age(folder, ageDays);
}

// One cache, two large files and one leftover, each well above its floor.
void fill(const GeneratedHome& h) {
  h.file(h.path(".cache/thumbnails/big"), 25 * MiB);
  h.file(h.path("Downloads/movie.mkv"), 150 * MiB);
  h.file(h.path("Desktop/disk.img"), 120 * MiB);
  leftover(h, "org.example.Gone", 12 * MiB);
}
const QString cacheRow = row("Cache", "home/.cache/thumbnails", 25 * MiB, "Cache for thumbnails");
const QString movieRow = row("Large file", "home/Downloads/movie.mkv", 150 * MiB, "In Downloads");
const QString diskRow = row("Large file", "home/Desktop/disk.img", 120 * MiB, "In Desktop");
const QString leftoverRow = row("Left behind", "home/.var/app/org.example.Gone", 12 * MiB,
                                "No installed app claims org.example.Gone, untouched for months");

}  // namespace

class TestScanner : public QObject {
  Q_OBJECT
 private slots:
  void reportsOnlyAboveEachFloor_data() {
    QTest::addColumn<QString>("phase");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("reported");
    for (const auto& [phase, floor] : {std::pair{"cache", Scanner::cacheFloor},
                                       {"large", Scanner::largeFileFloor},
                                       {"leftover", Scanner::leftoverFloor}}) {
      QTest::addRow("%s at its floor", phase) << phase << floor << false;
      QTest::addRow("%s one byte over", phase) << phase << floor + 1 << true;
    }
  }
  void reportsOnlyAboveEachFloor() {
    QFETCH(QString, phase);
    QFETCH(qint64, bytes);
    QFETCH(bool, reported);
    GeneratedHome h;
    QString expected;
    if (phase == "cache") {
      h.file(h.path(".cache/fontconfig/blob"), bytes);
      expected = row("Cache", "home/.cache/fontconfig", bytes, "Cache for fontconfig");
    } else if (phase == "large") {
      h.file(h.path("Downloads/disc.iso"), bytes);
      expected = row("Large file", "home/Downloads/disc.iso", bytes, "In Downloads");
    } else {
      leftover(h, "org.example.Gone", bytes);
      expected = row("Left behind", "home/.var/app/org.example.Gone", bytes,
                     "No installed app claims org.example.Gone, untouched for months");
    }
    const QList<Finding> first = Scanner::run(h.places(), h.now);
    QCOMPARE(described(h, first), reported ? QStringList{expected} : QStringList());
    // Chosen when made, and never equal to a finding of another scan.
    for (const Finding& f : first) QVERIFY(f.selected);
    if (reported) QVERIFY(Scanner::run(h.places(), h.now) != first);
  }

  // Whole days elapsed, not midnights passed; months are whole days over 30.
  void notesALargeFileUntouchedForMonths_data() {
    QTest::addColumn<double>("ageDays");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("note");
    QTest::newRow("new") << 0.0 << "Videos"
                         << "In Videos";
    QTest::newRow("180 days") << 180.0 << "Videos"
                              << "In Videos";
    QTest::newRow("180 days and 23 hours") << 180.96 << "Videos"
                                           << "In Videos";
    QTest::newRow("181 days") << 181.0 << "Videos" << u"In Videos \u00B7 untouched for 6 months"_qs;
    QTest::newRow("209 days") << 209.0 << "Videos" << u"In Videos \u00B7 untouched for 6 months"_qs;
    QTest::newRow("210 days") << 210.0 << "Videos" << u"In Videos \u00B7 untouched for 7 months"_qs;
    QTest::newRow("360 days") << 360.0 << "Videos" << u"In Videos \u00B7 untouched for 12 months"_qs;
    QTest::newRow("in the future") << -400.0 << "Videos"
                                   << "In Videos";
    QTest::newRow("the folder's own name") << 0.0 << u"Vidéos"_qs << u"In Vidéos"_qs;
  }
  void notesALargeFileUntouchedForMonths() {
    QFETCH(double, ageDays);
    QFETCH(QString, folder);
    QFETCH(QString, note);
    GeneratedHome h;
    ScanPlaces places = h.places();
    places.largeFileFolders[3] = {h.path(folder), folder};
    h.file(h.path(folder + "/film.mkv"), 200 * MiB, ageDays);
    QCOMPARE(scan(h, places), QStringList{row("Large file", "home/" + folder + "/film.mkv", 200 * MiB, note)});
  }

  void reportsSupportFoldersNoInstallationClaims_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("ageDays");
    QTest::addColumn<QString>("installedIn");  // "system", "user" or none
    QTest::addColumn<QString>("installedId");
    QTest::addColumn<bool>("reported");
    QTest::newRow("unclaimed") << "org.example.Gone" << 60.0 << ""
                               << "" << true;
    QTest::newRow("no dot") << "Steam" << 60.0 << ""
                            << "" << false;
    QTest::newRow("the desktop's own") << "org.freedesktop.Platform" << 60.0 << ""
                                       << "" << false;
    QTest::newRow("installed system-wide") << "org.gnome.Maps" << 60.0 << "system"
                                           << "org.gnome.Maps" << false;
    QTest::newRow("installed for the user") << "org.gnome.Maps" << 60.0 << "user"
                                            << "org.gnome.Maps" << false;
    QTest::newRow("another case is another id") << "org.gnome.maps" << 60.0 << "system"
                                                << "org.gnome.Maps" << true;
    QTest::newRow("30 days") << "org.example.Gone" << 30.0 << ""
                             << "" << false;
    QTest::newRow("30 days and 23 hours") << "org.example.Gone" << 30.96 << ""
                                          << "" << false;
    QTest::newRow("31 days") << "org.example.Gone" << 31.0 << ""
                             << "" << true;
    QTest::newRow("in the future") << "org.example.Gone" << -40.0 << ""
                                   << "" << false;
  }
  void reportsSupportFoldersNoInstallationClaims() {
    QFETCH(QString, name);
    QFETCH(double, ageDays);
    QFETCH(QString, installedIn);
    QFETCH(QString, installedId);
    QFETCH(bool, reported);
    GeneratedHome h;
    const ScanPlaces places = h.places();
    h.folder(places.applicationFolders[0]);
    h.folder(places.applicationFolders[1]);
    if (!installedIn.isEmpty()) h.folder(places.applicationFolders[installedIn == "user"] + u'/' + installedId);
    leftover(h, name, 11 * MiB, ageDays);
    const QString expected = row("Left behind", "home/.var/app/" + name, 11 * MiB,
                                 "No installed app claims " + name + ", untouched for months");
    QCOMPARE(scan(h), reported ? QStringList{expected} : QStringList());
  }

  // Linux always has a date to read where a folder can be measured at all.
  void aLeftoverWithoutADateCountsAsStale_data() {
    QTest::addColumn<std::optional<qint64>>("days");
    QTest::addColumn<bool>("stale");
    QTest::newRow("no date") << std::optional<qint64>() << true;
    QTest::newRow("30 days") << std::optional<qint64>(30) << false;
    QTest::newRow("31 days") << std::optional<qint64>(31) << true;
  }
  void aLeftoverWithoutADateCountsAsStale() {
    QFETCH(std::optional<qint64>, days);
    QFETCH(bool, stale);
    QCOMPARE(Scanner::isStaleLeftover(days), stale);
  }

  void gathersTheIdsOfEveryInstallation() {
    GeneratedHome h;
    const ScanPlaces places = h.places();
    h.folder(places.applicationFolders[0] + "/org.gnome.Maps");
    h.folder(places.applicationFolders[0] + "/.hidden.id");
    h.folder(places.applicationFolders[1] + "/org.mozilla.firefox");
    const auto ids = Scanner::installedBundleIDs(places.applicationFolders + QStringList{h.outside("no/app")});
    QCOMPARE(ids, (QSet<QString>{"org.gnome.Maps", ".hidden.id", "org.mozilla.firefox"}));
  }

  // Its applications would look uninstalled, and their live data would be offered.
  void anInstallationThatCannotBeListedSkipsTheLeftovers() {
    REQUIRE_LOCKS();
    GeneratedHome h;
    fill(h);
    const ScanPlaces places = h.places();
    h.folder(places.applicationFolders[0] + "/org.example.Gone");
    h.lock(places.applicationFolders[0]);
    QVERIFY(!Scanner::installedBundleIDs(places.applicationFolders));
    QCOMPARE(scan(h), (QStringList{movieRow, diskRow, cacheRow}));
  }

  // Folders count as items, the root and the second visit of a folder do not:
  // exactly at each cap nothing is cut, one item past it the last one is, and
  // the next folder is still walked.
  void walksUpToEachCapThenTheNextFolder() {
    GeneratedHome h;
    const QString capped = h.path(".cache/capped");
    for (int i = 0; i < 10; ++i) h.files(capped + QStringLiteral("/%1").arg(i), 5999, 350);
    h.file(h.path(".cache/next/big"), 25 * MiB);
    h.files(h.path("Downloads"), Scanner::largeFileCap, Scanner::largeFileFloor + 1);
    h.file(h.path("Desktop/disk.img"), 120 * MiB);
    const QStringList expected{
        diskRow,
        row("Cache", "home/.cache/next", 25 * MiB, "Cache for next"),
        row("Cache", "home/.cache/capped", 59990 * 350, "Cache for capped"),
    };
    for (const bool pastTheCaps : {false, true}) {
      if (pastTheCaps) {
        h.files(capped + "/0", 1, 350, 5999);
        h.files(h.path("Downloads"), 1, Scanner::largeFileFloor + 1, Scanner::largeFileCap);
      }
      QStringList rows = scan(h);
      const auto large = std::stable_partition(rows.begin(), rows.end(),
                                               [](const QString& r) { return r.contains("| In Downloads"); });
      QCOMPARE(large - rows.begin(), Scanner::largeFileCap);
      QCOMPARE(QStringList(large, rows.end()), expected);
    }
  }

  // Caches before large files before leftovers, and the listing's order within
  // a phase, however many threads walk.
  void equalSizesKeepTheirOrderOfDiscovery() {
    GeneratedHome h;
    const qint64 size = 150 * MiB;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"})
      h.file(h.path(QStringLiteral(".cache/%1/x").arg(name)), size);
    h.file(h.path("Downloads/film.mkv"), size);
    h.file(h.path("Documents/bigger.iso"), size + 1);
    leftover(h, "org.example.Gone", size);
    QStringList expected{row("Large file", "home/Documents/bigger.iso", size + 1, "In Documents")};
    for (const QString& name : QDir(h.path(".cache")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted))
      expected << row("Cache", "home/.cache/" + name, size, "Cache for " + name);
    expected << row("Large file", "home/Downloads/film.mkv", size, "In Downloads")
             << row("Left behind", "home/.var/app/org.example.Gone", size,
                    "No installed app claims org.example.Gone, untouched for months");
    for (const int workers : {1, 3, 16}) QCOMPARE(scan(h, h.places(), workers), expected);
  }

  // A link counts at its own size and is never entered, wherever it points.
  void neverFollowsALink() {
    GeneratedHome h;
    h.file(h.outside("huge.img"), 5000 * MiB);
    h.file(h.outside("big/blob"), 50 * MiB);
    const QString linked = h.path(".cache/linked");
    const QStringList targets{h.outside("huge.img"), h.outside("big"), ".", ".."};
    for (int i = 0; i < targets.size(); ++i) h.link(linked + QStringLiteral("/link%1").arg(i), targets[i]);
    h.link(h.path(".cache/to-big"), h.outside("big"));
    h.link(h.path("Downloads/huge.img"), h.outside("huge.img"));
    h.link(h.path("Downloads/loop"), "..");
    qint64 linkSizes = 0;
    for (const QString& t : targets) linkSizes += QFile::encodeName(t).size();
    QCOMPARE(Scanner::directorySize(QFile::encodeName(linked)), linkSizes);
    QCOMPARE(scan(h), QStringList());
  }

  void walksAUserFolderWhereItsLinkLeads() {
    GeneratedHome h;
    h.file(h.outside("media/film.mkv"), 200 * MiB);
    h.link(h.path("Videos"), h.outside("media"));
    QCOMPARE(scan(h), QStringList{row("Large file", "outside/media/film.mkv", 200 * MiB, "In Videos")});
  }

  void anUnreadableFolderSkipsOnlyItself_data() {
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QStringList>("expected");
    const QString wholeCache = row("Cache", "home/.cache/thumbnails", 55 * MiB, "Cache for thumbnails");
    QTest::newRow("the cache folder") << ".cache" << QStringList{movieRow, diskRow, leftoverRow};
    QTest::newRow("a folder inside a cache")
        << ".cache/thumbnails/large" << QStringList{movieRow, diskRow, cacheRow, leftoverRow};
    QTest::newRow("downloads") << "Downloads" << QStringList{diskRow, wholeCache, leftoverRow};
    QTest::newRow("the support folder") << ".var/app" << QStringList{movieRow, diskRow, wholeCache};
    QTest::newRow("the home folder") << "" << QStringList{};
  }
  void anUnreadableFolderSkipsOnlyItself() {
    QFETCH(QString, locked);
    QFETCH(QStringList, expected);
    REQUIRE_LOCKS();
    GeneratedHome h;
    fill(h);
    h.file(h.path(".cache/thumbnails/large/more"), 30 * MiB);
    h.lock(h.path(locked));
    QCOMPARE(scan(h), expected);
  }

  void walksEachUserFolderOnce_data() {
    QTest::addColumn<QStringList>("folders");  // downloads, desktop, documents, videos; "~" is the home folder
    QTest::addColumn<QStringList>("walked");   // name=path
    const QStringList all{"Downloads=home/Downloads", "Desktop=home/Desktop", "Documents=home/Documents",
                          "Videos=home/Videos"};
    QTest::newRow("each its own") << QStringList{"Downloads", "Desktop", "Documents", "Videos"} << all;
    QTest::newRow("the desktop is the home folder")
        << QStringList{"Downloads", "~", "Documents", "Videos"} << QStringList{all[0], all[2], all[3]};
    QTest::newRow("the desktop is the home folder, with a slash")
        << QStringList{"Downloads", "~/", "Documents", "Videos"} << QStringList{all[0], all[2], all[3]};
    QTest::newRow("a folder holding the home folder")
        << QStringList{"..", "Desktop", "Documents", "Videos"} << QStringList{all[1], all[2], all[3]};
    QTest::newRow("two naming one place")
        << QStringList{"Downloads", "Desktop", "Documents", "Documents"} << QStringList{all[0], all[1], all[2]};
    QTest::newRow("one place through a link")
        << QStringList{"Downloads", "Desktop", "Documents", "Docs"} << QStringList{all[0], all[1], all[2]};
    QTest::newRow("one inside another") << QStringList{"Downloads", "Desktop", "Documents", "Documents/Videos"}
                                        << QStringList{all[0], all[1], all[2]};
    QTest::newRow("the inner one first") << QStringList{"Desktop/Downloads", "Desktop", "Documents", "Videos"}
                                         << QStringList{all[1], all[2], all[3]};
    QTest::newRow("a missing one") << QStringList{"Downloads", "Desktop", "Documents", "Films"}
                                   << QStringList{all[0], all[1], all[2]};
  }
  void walksEachUserFolderOnce() {
    QFETCH(QStringList, folders);
    QFETCH(QStringList, walked);
    GeneratedHome h;
    for (const char* name : {"Downloads", "Desktop", "Documents", "Videos", "Documents/Videos", "Desktop/Downloads"})
      h.folder(h.path(QLatin1String(name)));
    h.link(h.path("Docs"), "Documents");
    ScanPlaces places = h.places();
    for (int i = 0; i < 4; ++i) {
      const QString path = folders[i] == "~" ? h.home() : folders[i] == "~/" ? h.home() + u'/' : h.path(folders[i]);
      places.largeFileFolders[i].path = path;
    }
    QStringList walks;
    for (const auto& folder : Scanner::largeFileWalks(places))
      walks << folder.name + u'=' + h.relative(QFile::decodeName(folder.path));
    QCOMPARE(walks, walked);
    // What the walks share is reported once.
    h.file(h.path("Documents/Videos/film.mkv"), 200 * MiB);
    QCOMPARE(scan(h, places).size(), 1);
  }

  // A cache setting that names the home, a folder holding it or the system's
  // folders offers nothing: the user's own folders are not a cache.
  void walksOnlyAPlaceThatIsClutter_data() {
    QTest::addColumn<QString>("cache");
    QTest::addColumn<bool>("walked");
    QTest::newRow("its own folder") << "home/.cache" << true;
    QTest::newRow("the home folder") << "home" << false;
    QTest::newRow("the home folder, with a slash") << "home/" << false;
    QTest::newRow("the home folder through a link") << "home/.home-link" << false;
    QTest::newRow("a folder holding the home folder") << "" << false;
    QTest::newRow("the root") << "/" << false;
    QTest::newRow("/usr") << "/usr" << false;
    QTest::newRow("/tmp") << "/tmp" << false;
    QTest::newRow("another user's") << "home/.cache-of-nobody" << false;
  }
  void walksOnlyAPlaceThatIsClutter() {
    QFETCH(QString, cache);
    QFETCH(bool, walked);
    GeneratedHome h;
    h.file(h.path("Documents/letter.odt"), 30 * MiB);
    h.file(h.path("Pictures/holiday/1.jpg"), 30 * MiB);
    h.file(h.path(".cache/thumbnails/big"), 25 * MiB);
    h.link(h.path(".home-link"), h.home());
    const QString nobodys = h.path(".cache-of-nobody");
    h.file(nobodys + "/big/blob", 25 * MiB);
    if (geteuid() == 0) QCOMPARE(chown(QFile::encodeName(nobodys).constData(), 65534, 65534), 0);
    if (cache.endsWith("nobody") && geteuid() != 0) QSKIP("giving a folder to another user takes root");
    ScanPlaces places = h.places();
    places.cache = cache.startsWith(u'/') ? cache : QFileInfo(h.home()).path() + u'/' + cache;
    const QStringList found = scan(h, places);
    QCOMPARE(found, walked ? QStringList{cacheRow} : QStringList());
    QCOMPARE(Scanner::walkablePlace(places.cache, places.home).isEmpty(), !walked);
  }

  // Each finding keeps its path's bytes and what the item was when found,
  // for the move to check against.
  void recordsWhatEachItemWas() {
    GeneratedHome h;
    const QByteArray oddPath = QFile::encodeName(h.path("Downloads")) + "/movie\xff.mkv";
    h.folder(h.path("Downloads"));
    const int fd = open(oddPath.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0 && ftruncate(fd, 200 * MiB) == 0);
    close(fd);
    h.file(h.path(".cache/thumbnails/big"), 25 * MiB);
    const QList<Finding> found = Scanner::run(h.places(), h.now);
    QCOMPARE(found.size(), 2);
    const auto check = [&](const Finding& f, const QByteArray& path, const QByteArray& root) {
      struct stat st;
      QCOMPARE(lstat(path.constData(), &st), 0);
      QCOMPARE(f.item, Files::Item::of(path, root, st));
      QCOMPARE(f.item.inode, st.st_ino);
    };
    const QByteArray home = QFile::encodeName(QFileInfo(h.home()).canonicalFilePath());
    check(found[0], home + "/Downloads/movie\xff.mkv", home + "/Downloads");
    QCOMPARE(found[0].url.toEncoded(), "file://" + home.toPercentEncoding("/") + "/Downloads/movie%FF.mkv");
    check(found[1], home + "/.cache/thumbnails", home + "/.cache");
  }

  void reportsNothingOnceStopped() {
    GeneratedHome h;
    fill(h);
    std::stop_source stop;
    stop.request_stop();
    QCOMPARE(Scanner::run(h.places(), h.now, stop.get_token()), QList<Finding>());
  }

  void anEmptyHomeYieldsNothing() {
    GeneratedHome h;
    h.folder(h.home());
    QCOMPARE(scan(h), QStringList());
  }
};

QTEST_GUILESS_MAIN(TestScanner)
#include "tst_scanner.moc"

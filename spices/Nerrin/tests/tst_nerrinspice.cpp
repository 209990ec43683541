#include "spices/Nerrin/tests/NerrinFixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(std::optional<QList<Blocked>>)
Q_DECLARE_METATYPE(RunningApp)

namespace {

const Blocked quill{"org.example.Quill", "Quill"};
const Blocked lark{"lark", "Lark"};

QList<Blocked> entries(const QVariantList& list) {
  QList<Blocked> out;
  for (const QVariant& v : list) out << v.value<Blocked>();
  return out;
}
QStringList names(const QVariantList& list) {
  QStringList out;
  for (const Blocked& b : entries(list)) out << b.name;
  return out;
}
QStringList ids(const QList<RunningApp>& apps) {
  QStringList out;
  for (const RunningApp& a : apps) out << a.identifier;
  return out;
}

}  // namespace

class TestNerrinSpice : public QObject {
  Q_OBJECT

  // The copies of unreadable lists beside the settings file.
  static QStringList asides(const NerrinFixture& f) {
    return QDir(f.folder.path()).entryList({"nerrin.blocked.unreadable-*"}, QDir::Files, QDir::Name);
  }
  static QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  // Names sort as an English reader expects, whatever the machine's locale.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

  void loadsTheStoredListOrKeepsItAside_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<std::optional<QList<Blocked>>>("loaded");
    using List = std::optional<QList<Blocked>>;
    const auto data = [](const char* json) { return QVariant(QByteArray(json)); };
    QTest::newRow("as written") << data(R"([{"bundleID":"org.example.Quill","name":"Quill"}])") << List({quill});
    QTest::newRow("members in another order")
        << data(R"([{"name":"Quill","bundleID":"org.example.Quill"}])") << List({quill});
    QTest::newRow("extra members") << data(R"([{"bundleID":"lark","pinned":true,"name":"Lark","n":1}])")
                                   << List({lark});
    QTest::newRow("duplicates as they are")
        << data(R"([{"bundleID":"lark","name":"Lark"},{"bundleID":"lark","name":"Lark"}])") << List({lark, lark});
    QTest::newRow("empty") << data("[]") << List(QList<Blocked>{});
    QTest::newRow("second element lacks name")
        << data(R"([{"bundleID":"lark","name":"Lark"},{"bundleID":"org.example.Quill"}])") << List();
    QTest::newRow("a member that is no string") << data(R"([{"bundleID":7,"name":"Lark"}])") << List();
    QTest::newRow("a name that is no Unicode") << data(R"([{"bundleID":"lark","name":"La\ud800rk"}])") << List();
    QTest::newRow("an element that is no object") << data(R"(["lark"])") << List();
    QTest::newRow("no array") << data(R"({"bundleID":"lark","name":"Lark"})") << List();
    QTest::newRow("not JSON") << data(R"([{"bundleID":"lark",)") << List();
    QTest::newRow("not data but text") << QVariant(QStringLiteral(R"([{"bundleID":"lark","name":"Lark"}])"))
                                       << List();
    QTest::newRow("not data but a number") << QVariant(qlonglong(42)) << List();
  }
  void loadsTheStoredListOrKeepsItAside() {
    QFETCH(QVariant, stored);
    QFETCH(std::optional<QList<Blocked>>, loaded);
    NerrinFixture f;
    f.defaults.seed(NerrinSpice::key, stored);
    NerrinSpice& spice = f.spice();
    QCOMPARE(spice.blocked(), loaded.value_or(QList<Blocked>{}));
    QVERIFY(f.defaults.writes().isEmpty());

    // The next change replaces what is stored, and what did not decode is
    // first copied beside the settings file, once.
    spice.block({"org.example.Ink", "Ink"});
    spice.unblock({"org.example.Ink", "Ink"});
    spice.block({"org.example.Ink", "Ink"});
    QCOMPARE(f.defaults.writes().size(), 3);
    const QStringList copies = asides(f);
    if (loaded) {
      QVERIFY(copies.isEmpty());
      return;
    }
    QCOMPARE(copies.size(), 1);
    const QString stamp = f.clock.wallNow().toUTC().toString("yyyyMMdd-HHmmss");
    QCOMPARE(copies.first(), "nerrin.blocked.unreadable-" + stamp);
    const QByteArray original = stored.typeId() == QMetaType::QByteArray ? stored.toByteArray()
                                                                          : stored.toString().toUtf8();
    QCOMPARE(contents(f.folder.filePath(copies.first())), original);
  }

  void nothingReplacesAnUnreadableListThatCannotBeCopied() {
    NerrinFixture f;
    // The settings file's folder lies under a plain file: nothing can be written there.
    QFile blocker(f.folder.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.defaults.setPath(f.folder.filePath("file/orvik/defaults.json"));
    f.defaults.seed(NerrinSpice::key, QByteArray("not json"));
    f.spice().block(lark);
    QCOMPARE(f.spice().blocked(), QList<Blocked>{lark});
    QVERIFY(f.defaults.writes().isEmpty());
    QCOMPARE(f.stored(), QByteArray("not json"));
  }

  void anotherCopyNeverOverwritesTheFirst() {
    NerrinFixture f;
    const QString stamp = f.clock.wallNow().toUTC().toString("yyyyMMdd-HHmmss");
    QFile earlier(f.folder.filePath("nerrin.blocked.unreadable-" + stamp));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    f.defaults.seed(NerrinSpice::key, QByteArray("{"));
    f.spice().block(lark);
    QCOMPARE(contents(earlier.fileName()), QByteArray("earlier"));
    QCOMPARE(contents(earlier.fileName() + "-1"), QByteArray("{"));
  }

  void steepingReadsTheListAgain() {
    NerrinFixture f;
    f.defaults.seed(NerrinSpice::key, *Blocked::encodeList({quill}));
    NerrinSpice& spice = f.spice();
    QCOMPARE(spice.blocked(), QList<Blocked>{quill});
    QSignalSpy changed(&spice, &NerrinSpice::blockedChanged);
    // Another run of the program wrote meanwhile.
    f.defaults.seed(NerrinSpice::key, *Blocked::encodeList({lark, quill}));
    f.steeping();
    QCOMPARE(spice.blocked(), QList<Blocked>({lark, quill}));
    QCOMPARE(changed.size(), 1);
    // A list that no longer decodes leaves the one in memory.
    spice.rest();
    f.defaults.seed(NerrinSpice::key, QByteArray("["));
    spice.steep();
    QCOMPARE(spice.blocked(), QList<Blocked>({lark, quill}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(f.clock.pending(), 0);
  }

  void storesTheExactBytes_data() {
    QTest::addColumn<QList<Blocked>>("list");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QList<Blocked>{} << QByteArray("[]");
    QTest::newRow("two, in order") << QList<Blocked>{quill, lark}
                                   << QByteArray(R"([{"bundleID":"org.example.Quill","name":"Quill"},)"
                                                 R"({"bundleID":"lark","name":"Lark"}])");
    QTest::newRow("slash, quotes, backslash")
        << QList<Blocked>{{"org/example", "\"Quill\" C:\\Ink"}}
        << QByteArray("[{\"bundleID\":\"org\\/example\",\"name\":\"\\\"Quill\\\" C:\\\\Ink\"}]");
    QTest::newRow("beyond ASCII as UTF-8")
        << QList<Blocked>{{"org.gnome.Évince", "Dokumentbetrachter – Évince 📄"}}
        << QString(R"([{"bundleID":"org.gnome.Évince","name":"Dokumentbetrachter – Évince 📄"}])").toUtf8();
    QTest::newRow("control characters")
        << QList<Blocked>{{"a", QString("tab\there\nline\x01\x1f\x7f")}}
        << QByteArray("[{\"bundleID\":\"a\",\"name\":\"tab\\there\\nline\\u0001\\u001f\x7f\"}]");
  }
  void storesTheExactBytes() {
    QFETCH(QList<Blocked>, list);
    QFETCH(QByteArray, bytes);
    NerrinFixture f;
    for (const Blocked& b : list) f.spice().block(b);
    if (list.isEmpty()) f.spice().unblock(quill);
    QCOMPARE(f.stored(), bytes);
    QCOMPARE(Blocked::decodeList(bytes), std::optional(list));
  }

  void aNameThatIsNoUnicodeStoresNothing() {
    NerrinFixture f;
    f.spice().block(lark);
    const QByteArray before = f.stored();
    f.spice().block({"odd", QString(QChar(0xD800))});
    QCOMPARE(f.spice().blocked().size(), 2);
    QCOMPARE(f.stored(), before);
  }

  void blockAndUnblock() {
    NerrinFixture f;
    NerrinSpice& spice = f.spice();
    QSignalSpy changed(&spice, &NerrinSpice::blockedChanged);
    spice.block(quill);
    spice.block(quill);  // already there: nothing stored, nothing told
    QCOMPARE(f.defaults.writes().size(), 1);
    QCOMPARE(changed.size(), 1);
    const Blocked renamed{quill.bundleID, "Quill Beta"};
    spice.block(lark);
    spice.block(renamed);
    QCOMPARE(spice.blocked(), QList<Blocked>({quill, lark, renamed}));
    spice.unblock(quill);
    QCOMPARE(spice.blocked(), QList<Blocked>{lark});
    // Not listed: the list stays, and is stored and told all the same.
    spice.unblock(quill);
    QCOMPARE(spice.blocked(), QList<Blocked>{lark});
    QCOMPARE(f.defaults.writes().size(), 5);
    QCOMPARE(changed.size(), 5);
  }

  void offersRunningProgramsByName() {
    NerrinFixture f;
    NerrinSpice& spice = f.spice();
    spice.block(lark);
    RunningApp self = NerrinFixture::app("orvik", "Orvik", 10);
    self.isThisProgram = true;
    RunningApp palette = NerrinFixture::app("palette", "Palette", 11);
    palette.regular = false;
    f.workspace.setRunning({
        NerrinFixture::app("bravo", "Bravo", 1),
        NerrinFixture::app("org.example.Quill", "quill", 2),
        self,
        palette,
        NerrinFixture::app("lark", "Lark", 3),  // listed
        NerrinFixture::app("", "Nameless", 4),
        NerrinFixture::app("unnamed", "", 5),
        NerrinFixture::app("alpha", "alpha", 6),
        NerrinFixture::app("org.example.Quill", "Quill", 7),  // a second process of the same program
        NerrinFixture::app("Éclair", "Éclair", 8),
        NerrinFixture::app("lark", "Lark", 12),
        NerrinFixture::app("org.example.Quill", "quill", 13),  // a third
    });
    const QList<Blocked> offered = entries(spice.runningApps());
    // One row per program, named by its first process.
    QCOMPARE(names(spice.runningApps()), QStringList({"alpha", "Bravo", "Éclair", "quill"}));
    QCOMPARE(offered[3].bundleID, quill.bundleID);
  }

  void sweepHidesListedProgramsAndCountsTheOneInFront_data() {
    QTest::addColumn<RunningApp>("app");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("counted");
    RunningApp quillApp = NerrinFixture::app(quill.bundleID, "Quill", 1);
    RunningApp front = quillApp;
    front.active = true;
    RunningApp away = quillApp;
    away.hidden = true;
    RunningApp irregular = front;
    irregular.regular = false;
    QTest::newRow("listed and in front") << front << true << 1;
    QTest::newRow("listed, shown behind others") << quillApp << true << 0;
    QTest::newRow("listed, shown but no ordinary program") << irregular << true << 1;
    QTest::newRow("listed and hidden already") << away << false << 0;
    QTest::newRow("not listed") << NerrinFixture::app("lark", "Lark", 2, true) << false << 0;
    QTest::newRow("without an identifier") << NerrinFixture::app("", "Nameless", 3, true) << false << 0;
  }
  void sweepHidesListedProgramsAndCountsTheOneInFront() {
    QFETCH(RunningApp, app);
    QFETCH(bool, hidden);
    QFETCH(int, counted);
    NerrinFixture f;
    // An entry without an identifier, as only stored data can hold, matches nothing.
    f.defaults.seed(NerrinSpice::key,
                    QByteArray(R"([{"bundleID":"org.example.Quill","name":"Quill"},{"bundleID":"","name":"?"}])"));
    NerrinSpice& spice = f.steeping();
    f.workspace.setRunning({app});
    QSignalSpy changed(&spice, &NerrinSpice::sessionChanged);
    spice.start();
    QCOMPARE(ids(f.workspace.hideRequests()), hidden ? QStringList{app.identifier} : QStringList{});
    QCOMPARE(spice.session()->interruptions, counted);
    QCOMPARE(changed.size(), 1 + counted);
    // Hidden now, the program costs the next sweep nothing and counts no more.
    f.tick();
    QCOMPARE(f.workspace.hideRequests().size(), hidden ? 1 : 0);
    QCOMPARE(spice.session()->interruptions, counted);
  }

  void aProgramBroughtBackIsHiddenAndCountedAtEachSweep() {
    NerrinFixture f;
    NerrinSpice& spice = f.steeping();
    spice.block(quill);
    const RunningApp front = NerrinFixture::app(quill.bundleID, "Quill", 1, true);
    f.workspace.setRunning({front, NerrinFixture::app("lark", "Lark", 2)});
    spice.start();
    for (int n = 2; n <= 4; ++n) {
      f.workspace.setRunning({front});  // the user brings it to the front again
      f.tick();
      QCOMPARE(spice.session()->interruptions, n);
      QCOMPARE(f.workspace.hideRequests().size(), n);
    }
    // One started during the session goes at the next tick.
    f.workspace.setRunning({front, NerrinFixture::app(lark.bundleID, "Lark", 5)});
    spice.block(lark);
    f.tick();
    QCOMPARE(ids(f.workspace.hideRequests()).mid(4), QStringList({quill.bundleID, lark.bundleID}));
    // A second start changes nothing, the count included.
    spice.start();
    QCOMPARE(spice.session()->interruptions, 5);
    QCOMPARE(f.clock.pending(), 1);
  }

  void aCompletedSessionBringsTheProgramsBackBeforeTheAlert_data() {
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<double>("runningFor");  // seconds before the session must still run
    QTest::addColumn<double>("asleep");      // seconds the wall clock jumps, as after a sleep
    QTest::newRow("90 minutes") << qint64(90) << 5399.0 << 0.0;
    QTest::newRow("0 minutes: the first tick") << qint64(0) << 0.0 << 0.0;
    QTest::newRow("asleep past the end") << qint64(25) << 10.0 << 3600.0;
  }
  void aCompletedSessionBringsTheProgramsBackBeforeTheAlert() {
    QFETCH(qint64, minutes);
    QFETCH(double, runningFor);
    QFETCH(double, asleep);
    NerrinFixture f;
    NerrinSpice& spice = f.steeping();
    spice.block(quill);
    spice.setPlannedMinutes(minutes);
    f.workspace.setRunning({NerrinFixture::app(quill.bundleID, "Quill", 1), NerrinFixture::app("lark", "Lark", 2)});
    spice.start();
    QCOMPARE(spice.session()->minutes, minutes);
    f.clock.advance(seconds(runningFor));
    QVERIFY(spice.session());
    QStringList unhiddenWhileShown;
    int timersWhileShown = -1;
    f.alert->whileShown = [&] {
      unhiddenWhileShown = ids(f.workspace.unhideRequests());
      timersWhileShown = f.clock.pending();
      QVERIFY(!spice.session());
    };
    if (asleep > 0) f.clock.setWallTime(f.clock.wallNow().addSecs(qint64(asleep)));
    f.tick();
    QCOMPARE(f.alert->shown, QList<QStringList>({{"Session finished.", "Nerrin is out of the way. Your apps are back.",
                                                  "Thanks"}}));
    QCOMPARE(unhiddenWhileShown, QStringList{quill.bundleID});
    QCOMPARE(timersWhileShown, 0);
    QVERIFY(!spice.session());
    f.clock.advance(seconds(60));
    QCOMPARE(f.alert->shown.size(), 1);
  }

  // The alert's answer comes back to the spice; until it does, a session that
  // ends adds no second alert over the first.
  void theAnswerReachesTheSpiceAndAlertsDoNotStack() {
    NerrinFixture f;
    NerrinSpice& spice = f.steeping();
    spice.setPlannedMinutes(0);
    spice.start();
    f.tick();
    QCOMPARE(f.alert->shown.size(), 1);
    QVERIFY(spice.isAlertShowing());
    spice.start();
    f.tick();
    QVERIFY(!spice.session());
    QCOMPARE(f.alert->shown.size(), 1);

    QVERIFY(f.alert->answer());
    QVERIFY(!spice.isAlertShowing());
    QVERIFY(!f.alert->answer());  // answered once
    spice.start();
    f.tick();
    QCOMPARE(f.alert->shown.size(), 2);
    QVERIFY(spice.isAlertShowing());
  }

  void stopAndRestLeaveTheProgramsHidden_data() {
    QTest::addColumn<bool>("rest");
    QTest::newRow("Stop") << false;
    QTest::newRow("switched off") << true;
  }
  void stopAndRestLeaveTheProgramsHidden() {
    QFETCH(bool, rest);
    NerrinFixture f;
    NerrinSpice& spice = f.steeping();
    spice.block(quill);
    f.workspace.setRunning({NerrinFixture::app(quill.bundleID, "Quill", 1)});
    spice.start();
    QCOMPARE(f.clock.pending(), 1);
    if (rest) {
      spice.setIsEnabled(false);
      spice.rest();
    } else {
      spice.endSession(false);
    }
    QVERIFY(!spice.session());
    QCOMPARE(f.clock.pending(), 0);
    f.clock.advance(seconds(3600));
    QVERIFY(f.workspace.unhideRequests().isEmpty());
    QVERIFY(f.alert->shown.isEmpty());
    // Off, no session starts.
    if (rest) {
      spice.start();
      QVERIFY(!spice.session());
    }
  }

  void sessionTimes_data() {
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<double>("elapsed");  // seconds from the start; negative: the clock set back
    QTest::addColumn<double>("remaining");
    QTest::addColumn<double>("progress");
    QTest::newRow("at the start") << qint64(25) << 0.0 << 1500.0 << 0.0;
    QTest::newRow("halfway") << qint64(25) << 750.0 << 750.0 << 0.5;
    QTest::newRow("past the end") << qint64(25) << 1600.0 << 0.0 << 1.0;
    QTest::newRow("clock set back") << qint64(25) << -60.0 << 1560.0 << 0.0;
    QTest::newRow("0 minutes") << qint64(0) << 0.0 << 0.0 << 1.0;
    QTest::newRow("negative minutes") << qint64(-5) << 0.0 << 0.0 << 1.0;
    const qint64 most = std::numeric_limits<qint64>::max();
    QTest::newRow("longest") << most << 60.0 << double(most) * 60.0 - 60.0 << 0.0;
  }
  void sessionTimes() {
    QFETCH(qint64, minutes);
    QFETCH(double, elapsed);
    QFETCH(double, remaining);
    QFETCH(double, progress);
    const QDateTime start(QDate(2026, 3, 2), QTime(10, 0));
    const Session s{start, minutes, 0};
    const QDateTime now = start.addMSecs(qint64(elapsed * 1000));
    QCOMPARE(s.remaining(now), remaining);
    QCOMPARE(s.progress(now), progress);
    QVERIFY(s.endsAt().isValid());
    if (minutes < 1000) QCOMPARE(s.endsAt(), start.addSecs(minutes * 60));
  }
};

QTEST_MAIN(TestNerrinSpice)
#include "tst_nerrinspice.moc"

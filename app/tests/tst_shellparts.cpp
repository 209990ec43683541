#include "app/Blend.h"
#include "app/Demo.h"
#include "app/ShellWindows.h"
#include "app/SingleInstance.h"
#include "app/Updates.h"
#include "kit/Defaults.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/Environment.h"
#include "kit/testing/FakeEnvironment.h"
#include "kit/testing/ManualClock.h"
#include "kit/Stall.h"
#include "kit/testing/TestSpice.h"
#include "platform/Desktop.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeStatusBar.h"
#include "platform/fake/FakeWorkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using Outcome = Updates::Outcome;
Q_DECLARE_METATYPE(Outcome)

namespace {
void touch(const QString& path) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
}
}  // namespace

// The shell's pieces that need neither windows nor network.
class TestShellParts : public QObject {
  Q_OBJECT
 private slots:
  void demoIsOnWhenTheVariableIsPresent_data() {
    QTest::addColumn<std::optional<QString>>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("absent") << std::optional<QString>() << false;
    QTest::newRow("empty") << std::optional<QString>("") << true;
    QTest::newRow("zero still counts") << std::optional<QString>("0") << true;
  }
  void demoIsOnWhenTheVariableIsPresent() {
    QFETCH(std::optional<QString>, value);
    QFETCH(bool, on);
    FakeEnvironment env;
    if (value) env.set("ORVIK_DEMO", *value);
    QCOMPARE(Demo::isOn(env), on);
  }

  void demoListingKeepsTheFirstSixVisibleEntries_data() {
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("kept");
    QTest::newRow("ten") << 10 << 6;
    QTest::newRow("seven") << 7 << 6;
    QTest::newRow("six") << 6 << 6;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("none") << 0 << 0;
  }
  void demoListingKeepsTheFirstSixVisibleEntries() {
    QFETCH(int, visible);
    QFETCH(int, kept);
    QTemporaryDir dir;
    // Hidden entries sort first by name, so a listing that kept them would show it.
    touch(dir.filePath(".hidden"));
    QDir(dir.path()).mkdir(".cache");
    QStringList expected;
    for (int i = 0; i < visible; ++i) {
      const QString name = QStringLiteral("entry-%1").arg(i, 2, 10, QChar('0'));
      if (i == 3) {
        QDir(dir.path()).mkdir(name);  // folders go on the shelf too
      } else {
        touch(dir.filePath(name));
      }
      if (i < kept) expected << dir.filePath(name);
    }
    QStringList got;
    for (const QUrl& url : Demo::visibleEntries(dir.path())) got << url.toLocalFile();
    QCOMPARE(got, expected);
  }

  void demoListingOfAMissingFolderIsEmpty() {
    QTemporaryDir dir;
    QVERIFY(Demo::visibleEntries(dir.filePath("gone")).isEmpty());
    QVERIFY(Demo::visibleEntries(QString()).isEmpty());
  }

  void blendAddsTheSpicesInTheLineUpsOrder() {
    ManualClock clock;
    MemoryDefaults defaults;
    FakeStatusBar bar;
    FakePasteboard pasteboard;
    FakeWorkspace workspace;
    Context context{&clock, &defaults, nullptr, {}};
    context.desktop.statusBar = &bar;
    context.desktop.pasteboard = &pasteboard;
    context.desktop.workspace = &workspace;
    const auto stall = Blend::build(context);
    QStringList ids;
    for (const Spice* s : stall->spices()) ids << s->id();
    QCOMPARE(ids, QStringList({"vantor", "brumel", "pellow", "zandor"}));
    QCOMPARE(stall->selection(), QString("vantor"));
    QCOMPARE(stall->steepingCount(), 3);
    stall->restAll();
  }

  void demoHandsEverySpiceItsContentAndChangesNothingElse_data() {
    QTest::addColumn<bool>("demo");
    QTest::newRow("demo mode") << true;
    QTest::newRow("no demo mode") << false;
  }
  void demoHandsEverySpiceItsContentAndChangesNothingElse() {
    // Only the spices that show demo content act on it; the shell needs no
    // spice's header and no name of an operation to hand it over.
    QFETCH(bool, demo);
    ManualClock clock;
    MemoryDefaults defaults;
    Stall stall(Context{&clock, &defaults, nullptr, {}});
    QStringList log;
    for (const auto& id : TestSpice::lineUp()) stall.add(new TestSpice(id, &log));
    QTemporaryDir dir;
    touch(dir.filePath("a.txt"));
    FakeEnvironment env{{"ORVIK_DEMO_FILES", dir.path()}, {"ORVIK_DEMO_IMAGE", dir.filePath("a.txt")}};
    if (demo) env.set("ORVIK_DEMO", "");
    log.clear();
    defaults.clearWrites();
    Demo::seed(stall, env);
    QVERIFY(log.isEmpty());
    QVERIFY(defaults.writes().isEmpty());
    for (Spice* spice : stall.spices()) {
      const auto& given = static_cast<TestSpice*>(spice)->demo();
      QCOMPARE(given.has_value(), demo);
      if (!given) continue;
      QVERIFY(given->image.isNull());  // a text file is no image
      QCOMPARE(given->files, std::optional(QList<QUrl>{QUrl::fromLocalFile(dir.filePath("a.txt"))}));
    }
  }

  void updatesStartOnlyWithBothValuesAndHttps_data() {
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("canCheck");
    const QString key = "bWVyZWx5IGEga2V5";
    QTest::newRow("neither") << "" << "" << false;
    QTest::newRow("no key") << "https://orvik.example/feed.json" << "" << false;
    QTest::newRow("no feed") << "" << key << false;
    QTest::newRow("plain http") << "http://orvik.example/feed.json" << key << false;
    QTest::newRow("file") << "file:///etc/passwd" << key << false;
    QTest::newRow("not a URL") << "orvik.example/feed.json" << key << false;
    QTest::newRow("https without a host") << "https:///feed.json" << key << false;
    QTest::newRow("https") << "https://orvik.example/feed.json" << key << true;
  }
  void updatesStartOnlyWithBothValuesAndHttps() {
    QFETCH(QString, feed);
    QFETCH(QString, key);
    QFETCH(bool, canCheck);
    Updates updates({feed, key});
    int told = 0;
    updates.setTeller([&told](Outcome, const Updates::Release&) { ++told; });
    QVERIFY(!updates.canCheck());
    updates.begin();
    QCOMPARE(updates.canCheck(), canCheck);
    if (!canCheck) {
      updates.checkForUpdates();  // refused: nothing is fetched, nothing told
      QCoreApplication::processEvents();
      QCOMPARE(told, 0);
    }
  }

  void updatesJudgeTheFeed_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("running");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QUrl>("link");
    const QUrl page("https://orvik.example/download");
    QTest::newRow("newer") << QByteArray("{\"version\":\"0.2.0\",\"link\":\"https://orvik.example/download\"}") << "0.1.0"
                           << Outcome::Newer << page;
    QTest::newRow("newer by a number, not by text") << QByteArray("{\"version\":\"0.10\"}") << "0.9.3"
                                                   << Outcome::Newer << QUrl();
    QTest::newRow("same with fewer parts") << QByteArray("{\"version\":\"0.1\"}") << "0.1.0" << Outcome::UpToDate
                                           << QUrl();
    QTest::newRow("older") << QByteArray("{\"version\":\"0.0.9\"}") << "0.1.0" << Outcome::UpToDate << QUrl();
    QTest::newRow("link over http dropped")
        << QByteArray("{\"version\":\"1.0\",\"link\":\"http://orvik.example/download\"}") << "0.1.0" << Outcome::Newer
        << QUrl();
    QTest::newRow("link to a script dropped")
        << QByteArray("{\"version\":\"1.0\",\"link\":\"javascript:alert(1)\"}") << "0.1.0" << Outcome::Newer << QUrl();
    QTest::newRow("version with a suffix") << QByteArray("{\"version\":\"1.0-beta\"}") << "0.1.0" << Outcome::Failed
                                           << QUrl();
    QTest::newRow("version a number") << QByteArray("{\"version\":2}") << "0.1.0" << Outcome::Failed << QUrl();
    QTest::newRow("not JSON") << QByteArray("<html>captive portal</html>") << "0.1.0" << Outcome::Failed << QUrl();
    QTest::newRow("a list") << QByteArray("[{\"version\":\"9\"}]") << "0.1.0" << Outcome::Failed << QUrl();
    QTest::newRow("empty") << QByteArray() << "0.1.0" << Outcome::Failed << QUrl();
  }
  void updatesJudgeTheFeed() {
    QFETCH(QByteArray, body);
    QFETCH(QString, running);
    QFETCH(Outcome, outcome);
    QFETCH(QUrl, link);
    const auto release = Updates::parseFeed(body);
    QCOMPARE(Updates::judge(release, QVersionNumber::fromString(running)), outcome);
    if (release) QCOMPARE(release->link, link);
  }

  void popoverPlacement_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("under an icon in the middle") << QRect(600, 3, 22, 22) << QPoint() << QPoint(610 - 164, 29);
    QTest::newRow("icon at the right edge") << QRect(1258, 3, 22, 22) << QPoint() << QPoint(1280 - 328, 29);
    QTest::newRow("icon at the left edge") << QRect(2, 3, 22, 22) << QPoint() << QPoint(0, 29);
    QTest::newRow("icon in a bottom panel") << QRect(1000, 775, 22, 22) << QPoint() << QPoint(1010 - 164, 775 - 4 - 420);
    QTest::newRow("no geometry: under the pointer") << QRect() << QPoint(500, 300) << QPoint(336, 305);
    QTest::newRow("no geometry, pointer in a corner") << QRect() << QPoint(1279, 10) << QPoint(952, 28);
  }
  void popoverPlacement() {
    QFETCH(QRect, anchor);
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, topLeft);
    const QRect work(0, 28, 1280, 772);
    const QPoint at = popoverPosition(anchor, Popover::size, work, pointer);
    QCOMPARE(at, topLeft);
    QVERIFY(work.contains(QRect(at, Popover::size)));
  }

  void oneInstancePerSession() {
    QTemporaryDir runtime;
    std::optional<SingleInstance> first(std::in_place, runtime.path());
    QVERIFY(first->acquire());
    QVERIFY(first->acquire());  // asking again is not a second instance
    SingleInstance second(runtime.path());
    QVERIFY(!second.acquire());
    first.reset();
    SingleInstance third(runtime.path());
    QVERIFY(third.acquire());
  }

  void lockOfADeadProcessIsTakenOver() {
    QTemporaryDir runtime;
    QFile stale(QDir(runtime.path()).filePath("orvik.lock"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // The lock file's format: pid, application name, host name. No process has pid 2^22+1.
    stale.write("4194305\norvik\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance instance(runtime.path());
    QVERIFY(instance.acquire());
  }
};

QTEST_GUILESS_MAIN(TestShellParts)
#include "tst_shellparts.moc"

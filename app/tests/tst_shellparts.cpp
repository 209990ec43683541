#include "app/Blend.h"
#include "app/Demo.h"
#include "app/ShellWindows.h"
#include "app/SingleInstance.h"
#include "app/UnixSignals.h"
#include "app/Updates.h"
#include "kit/Defaults.h"
#include "kit/testing/FileWrites.h"
#include "kit/testing/MemoryDefaults.h"
#include "kit/Environment.h"
#include "kit/testing/FakeEnvironment.h"
#include "kit/testing/ManualClock.h"
#include "kit/Stall.h"
#include "kit/testing/TestSpice.h"
#include "platform/Desktop.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeMonitors.h"
#include "platform/fake/FakeStatusBar.h"
#include "platform/fake/FakeWindowControl.h"
#include "platform/fake/FakeWindowTrust.h"
#include "platform/fake/FakeWorkspace.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>

#include <openssl/evp.h>

using Outcome = Updates::Outcome;
Q_DECLARE_METATYPE(Outcome)

namespace {
// The desktop services the line-up's spices ask for when they steep.
struct BlendDesktop {
  FakeStatusBar bar;
  FakePasteboard pasteboard;
  FakeWorkspace workspace;
  FakeFiles files;
  FakeWindowTrust trust;
  FakeWindowControl windows;
  FakeMonitors monitors;
  Desktop desktop() {
    Desktop d;
    d.statusBar = &bar;
    d.pasteboard = &pasteboard;
    d.workspace = &workspace;
    d.files = &files;
    d.windowTrust = &trust;
    d.windowControl = &windows;
    d.monitors = &monitors;
    return d;
  }
};

void touch(const QString& path) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
}

// An Ed25519 key pair made for the test.
class KeyPair {
 public:
  QByteArray publicKey() const {
    QByteArray raw(32, '\0');
    size_t size = 32;
    EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(raw.data()), &size);
    return raw;
  }
  QByteArray sign(const QByteArray& message) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    size_t size = 64;
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get());
    EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                   reinterpret_cast<const unsigned char*>(message.constData()), static_cast<size_t>(message.size()));
    return signature;
  }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                           &EVP_PKEY_free};
};

// A reply with a body, or a 404 without one, finished on the next turn of the loop.
class CannedReply final : public QNetworkReply {
 public:
  CannedReply(const QNetworkRequest& request, std::optional<QByteArray> body, QObject* parent)
      : QNetworkReply(parent), body_(body.value_or(QByteArray())) {
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (!body) setError(ContentNotFoundError, QStringLiteral("not found"));
    QTimer::singleShot(0, this, [this] {
      setFinished(true);
      emit finished();
    });
  }
  void abort() override {}
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return body_.size() - at_ + QNetworkReply::bytesAvailable(); }

 protected:
  qint64 readData(char* data, qint64 max) override {
    const qint64 n = std::min(max, body_.size() - at_);
    std::memcpy(data, body_.constData() + at_, static_cast<size_t>(n));
    at_ += n;
    return n;
  }

 private:
  QByteArray body_;
  qint64 at_ = 0;
};

// Serves the bodies it holds by address; anything else is not found.
class CannedNetwork final : public QNetworkAccessManager {
 public:
  QHash<QUrl, QByteArray> bodies;

 protected:
  QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override {
    const auto it = bodies.constFind(request.url());
    return new CannedReply(request, it == bodies.cend() ? std::nullopt : std::optional(*it), this);
  }
};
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
    BlendDesktop desktop;
    const auto stall = Blend::build({&clock, &defaults, nullptr, desktop.desktop()});
    QStringList ids;
    for (const Spice* s : stall->spices()) ids << s->id();
    QCOMPARE(ids, QStringList({"vantor", "brumel", "ostrel", "pellow", "hesk", "drummet", "lumbra", "nerrin", "zandor", "crimble"}));
    QCOMPARE(stall->selection(), QString("vantor"));
    QCOMPARE(stall->steepingCount(), 4);
    stall->restAll();
  }

  // The first start stores the switches and the selection it takes; a start
  // that finds them stored writes nothing at all.
  void aStartWithAStoredFileWritesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    const auto start = [&path](int* writes) {
      ManualClock clock;
      JsonFileDefaults defaults(path);
      BlendDesktop desktop;
      FileWrites written(path);
      const auto stall = Blend::build({&clock, &defaults, nullptr, desktop.desktop()});
      stall->restAll();
      *writes = written.count();
    };
    int first = 0, second = 0;
    start(&first);
    QVERIFY(first > 0);
    QVERIFY(JsonFileDefaults(path).string(Stall::selectionKey).has_value());
    start(&second);
    QCOMPARE(second, 0);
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
    const QString key = QString::fromLatin1(QByteArray(32, '\x2a').toBase64());
    QTest::newRow("neither") << "" << "" << false;
    QTest::newRow("a key that is not 32 bytes") << "https://orvik.example/feed.json" << "bWVyZWx5IGEga2V5" << false;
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

  void updatesReadTheKeyInBase64OrHex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    const QByteArray raw = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    QTest::newRow("base64") << QString::fromLatin1(raw.toBase64()) << true;
    QTest::newRow("hex") << QString::fromLatin1(raw.toHex()) << true;
    QTest::newRow("hex in capitals, blanks around") << " " + QString::fromLatin1(raw.toHex()).toUpper() + "\n" << true;
    QTest::newRow("31 bytes") << QString::fromLatin1(raw.left(31).toBase64()) << false;
    QTest::newRow("63 hex digits") << QString::fromLatin1(raw.toHex()).left(63) << false;
    QTest::newRow("not base64") << "!!!not a key!!!" << false;
  }
  void updatesReadTheKeyInBase64OrHex() {
    QFETCH(QString, text);
    QFETCH(bool, read);
    const auto key = Updates::publicKey(text);
    QCOMPARE(key.has_value(), read);
    if (read) QCOMPARE(key->toHex(), QByteArray("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a"));
  }

  void updatesVerifyTheFeedsSignature_data() {
    QTest::addColumn<QString>("tamper");
    QTest::newRow("signed") << "";
    QTest::newRow("a byte of the feed changed") << "feed";
    QTest::newRow("signed by another key") << "key";
    QTest::newRow("signature cut short") << "short";
    QTest::newRow("no signature") << "empty";
  }
  void updatesVerifyTheFeedsSignature() {
    QFETCH(QString, tamper);
    const KeyPair ours, theirs;
    QByteArray feed("{\"version\":\"9.0\"}\n");
    QByteArray signature = (tamper == "key" ? theirs : ours).sign(feed);
    if (tamper == "feed") feed[13] = '8';
    if (tamper == "short") signature.chop(1);
    if (tamper == "empty") signature.clear();
    QCOMPARE(Updates::isSignedBy(feed, signature, ours.publicKey()), tamper.isEmpty());
  }

  // The check the user asks for: nothing of the feed is told unless its signature holds.
  void updatesTellOnlyASignedFeed_data() {
    QTest::addColumn<QString>("signature");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("signed") << "ours" << Outcome::Newer;
    QTest::newRow("no signature") << "" << Outcome::Failed;
    QTest::newRow("signed by another key") << "theirs" << Outcome::Failed;
    QTest::newRow("the signature of other bytes") << "other" << Outcome::Failed;
  }
  void updatesTellOnlyASignedFeed() {
    QFETCH(QString, signature);
    QFETCH(Outcome, outcome);
    const KeyPair ours, theirs;
    const QUrl feed("https://orvik.example/feed.json");
    const QByteArray body("{\"version\":\"9.0\",\"link\":\"https://orvik.example/get\"}");
    CannedNetwork network;
    network.bodies.insert(feed, body);
    const QUrl signed_("https://orvik.example/feed.json.sig");
    if (signature == "ours") network.bodies.insert(signed_, ours.sign(body));
    if (signature == "theirs") network.bodies.insert(signed_, theirs.sign(body));
    if (signature == "other") network.bodies.insert(signed_, ours.sign(body + " "));
    Updates updates({feed.toString(), QString::fromLatin1(ours.publicKey().toBase64())});
    updates.setNetwork(&network);
    std::optional<Outcome> told;
    Updates::Release release;
    updates.setTeller([&](Outcome o, const Updates::Release& r) {
      told = o;
      release = r;
    });
    QCoreApplication::setApplicationVersion("0.1.0");
    updates.begin();
    QVERIFY(updates.canCheck());
    updates.checkForUpdates();
    QTRY_VERIFY(told.has_value());
    QCOMPARE(*told, outcome);
    QCOMPARE(release.link.isEmpty(), outcome != Outcome::Newer);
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

  void trayHintDirection_data() {
    QTest::addColumn<QRect>("icon");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("direction");
    const QRect screen(0, 0, 1280, 800);
    QTest::newRow("top panel") << QRect(1200, 3, 22, 22) << screen << int(OnboardingActions::Up);
    QTest::newRow("bottom panel") << QRect(1200, 775, 22, 22) << screen << int(OnboardingActions::Down);
    QTest::newRow("side panel, upper half") << QRect(3, 300, 22, 22) << screen << int(OnboardingActions::Up);
    QTest::newRow("side panel, lower half") << QRect(3, 500, 22, 22) << screen << int(OnboardingActions::Down);
    // Its own screen's halves, on a screen below another.
    QTest::newRow("top of a lower screen") << QRect(100, 803, 22, 22) << QRect(0, 800, 1280, 800)
                                           << int(OnboardingActions::Up);
    QTest::newRow("not docked") << QRect() << screen << int(OnboardingActions::Unknown);
    QTest::newRow("on no screen") << QRect(1200, 3, 22, 22) << QRect() << int(OnboardingActions::Unknown);
  }
  void trayHintDirection() {
    QFETCH(QRect, icon);
    QFETCH(QRect, screen);
    QFETCH(int, direction);
    QCOMPARE(int(trayDirection(icon, screen)), direction);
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

  // The lock is the kernel's, so no content of the file can keep a start out.
  void noContentOfTheLockFileKeepsAStartOut_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\xff\x00not a lock\n");
    QTest::newRow("a dead pid under another host name") << QByteArray("4194305\norvik\nelsewhere.example\n");
  }
  void noContentOfTheLockFileKeepsAStartOut() {
    QFETCH(QByteArray, content);
    QTemporaryDir runtime;
    QFile file(QDir(runtime.path()).filePath("orvik.lock"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    SingleInstance instance(runtime.path());
    QVERIFY(instance.acquire());
    QVERIFY(!SingleInstance(runtime.path()).acquire());
  }

  // Each raise runs the handler at once; once the buffer to the event loop is
  // full its write fails, which must not show in errno.
  void theSignalHandlerLeavesErrnoAsItWas() {
    UnixSignals signals_;
    for (int i = 0; i < 20000; ++i) {
      errno = EDOM;
      ::raise(SIGHUP);
      if (errno != EDOM) QFAIL(qPrintable(QString("errno changed at signal %1").arg(i + 1)));
    }
  }
};

QTEST_GUILESS_MAIN(TestShellParts)
#include "tst_shellparts.moc"

#include "FaultRig.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <algorithm>
#include <csignal>

using namespace RealProgram;

namespace {

constexpr int kills = 300;
// The spices on by default, whose switches the start-up stores.
constexpr const char* defaultSpices[] = {"vantor", "brumel", "ostrel", "pellow"};

// Every write of the program rewrites the whole file with every key; what a
// click on the divider changes is "vantor.collapsed" alone. A value this
// version does not read rides along in each rewrite.
const QByteArray stored = R"({"app.hasLaunched": true, "stall.selection": "pellow", "x.later": {"kept": [1, 2]}})";

// What a kill at any moment may leave: the file before a write or after it,
// each whole. Either way it parses, and each key holds the value it had in the
// stored file (or is absent, as there) or the one the program writes: the
// start-up stores the switches once; the toggled key is any Boolean.
QString verdict(const QByteArray& bytes, const QJsonObject& old, const QJsonObject& written) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject())
    return "does not parse: " + error.errorString() + ": " + QString::fromUtf8(bytes.left(200));
  const QJsonObject now = doc.object();
  QStringList keys = old.keys() + written.keys() + now.keys();
  keys.removeDuplicates();
  for (const QString& key : keys) {
    const QJsonValue v = now.value(key);
    const bool fits = key == "vantor.collapsed" ? v.isBool() || (v.isUndefined() && !old.contains(key))
                                                 : v == old.value(key) || v == written.value(key);
    if (!fits) return QString("\"%1\" holds neither value: %2").arg(key, QString::fromUtf8(bytes.left(400)));
  }
  return {};
}

}  // namespace

// kill -9 while the program writes its settings, over and over: the file is
// always one that a whole write left.
class TestKilledWhileWriting : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }

  void theFileIsAlwaysAWholeOne() {
    QTemporaryDir home;
    const QString file = home.filePath("config/orvik/defaults.json");
    writeFile(file, stored);
    const QJsonObject old = QJsonDocument::fromJson(stored).object();
    // What the start-up writes, from one start that stops in peace.
    QJsonObject written;
    {
      FaultRig::Start start(home.filePath("config"));
      QVERIFY(QTest::qWaitFor([] { return FaultRig::divider().has_value(); }, 10000));
      // The spices steep one a turn, each storing its switch: the divider can
      // show before the last of them has.
      QVERIFY(QTest::qWaitFor([&] {
        const QJsonObject now = settings(file);
        return std::all_of(std::begin(defaultSpices), std::end(defaultSpices),
                           [&](const char* id) { return now.contains(QString("spice.%1.enabled").arg(id)); });
      }, 10000));
      QVERIFY(stopCleanly(start.orvik));
      written = settings(file);
      QVERIFY(written.contains("vantor.collapsed"));
    }
    int midway = 0;  // kills after the file had changed under the clicks
    QElapsedTimer took;
    took.start();
    for (int round = 0; round < kills; ++round) {
      FaultRig::Start start(home.filePath("config"));
      QVERIFY(QTest::qWaitFor([] { return FaultRig::divider().has_value(); }, 10000));
      const QByteArray settled = FaultRig::contents(file);

      // A click every few milliseconds, each one a write; the kill comes
      // after a few of them have landed, at a moment of its own.
      const QPoint at = FaultRig::divider()->frame.center();
      QProcess clicks;
      clicks.start("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat",
                               "60", "--delay", "2", "1"});
      const int landed = QRandomGenerator::global()->bounded(1, 5);
      int seen = 0;
      QByteArray last = settled;
      QElapsedTimer waited;
      waited.start();
      while (seen < landed && waited.elapsed() < 3000) {
        const QByteArray now = FaultRig::contents(file);
        if (now != last && !now.isEmpty()) ++seen;
        last = now;
      }
      QElapsedTimer spin;
      spin.start();
      const qint64 extra = QRandomGenerator::global()->bounded(3000);
      while (spin.nsecsElapsed() < extra * 1000) {
      }
      ::kill(static_cast<pid_t>(start.orvik.processId()), SIGKILL);
      QVERIFY(start.orvik.waitForFinished(5000));
      clicks.kill();
      clicks.waitForFinished();
      if (seen > 0) ++midway;

      const QString fault = verdict(FaultRig::contents(file), old, written);
      QVERIFY2(fault.isEmpty(), qPrintable(QString("after kill %1: %2").arg(round + 1).arg(fault)));
      // Nor did a start ever find it torn and set it aside.
      QCOMPARE(QDir(home.filePath("config/orvik")).entryList({"*unreadable*"}, QDir::Files), QStringList());
    }
    qInfo("%d kills in %lld ms, %d of them while the clicks were being written", kills, took.elapsed(), midway);
    QVERIFY(midway >= kills * 9 / 10);
  }
};

QTEST_GUILESS_MAIN(TestKilledWhileWriting)
#include "tst_killedwhilewriting.moc"

#include "kit/Defaults.h"
#include "kit/testing/FileWrites.h"
#include "kit/testing/MemoryDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QJsonObject fileObject(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object();
}

void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// What stands at `path`, told without reading a FIFO or a device.
QString describe(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "nothing";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISLNK(st.st_mode)) return "link to " + QFileInfo(path).symLinkTarget();
  if (S_ISDIR(st.st_mode)) return "folder";
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "unopenable";
  return QString("file of %1 bytes starting %2").arg(f.size()).arg(QString::fromUtf8(f.read(16)));
}

}  // namespace

class TestDefaults : public QObject {
  Q_OBJECT
 private slots:
  void eachTypeRoundTripsThroughTheFile_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("integer") << QVariant(qlonglong(9007199254740993LL));  // beyond a double's exact range
    QTest::newRow("double") << QVariant(8.5);
    QTest::newRow("whole double") << QVariant(8.0);
    QTest::newRow("string") << QVariant(QString("lumbra"));
    QTest::newRow("empty string") << QVariant(QString(""));
    static constexpr char bytes[] = "[{\"bundleID\":\"a\"}]\0\xff";
    QTest::newRow("data") << QVariant(QByteArray(bytes, sizeof bytes - 1));  // the nul inside counts, the last not
  }
  void eachTypeRoundTripsThroughTheFile() {
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    const QString path = dir.filePath("orvik/defaults.json");
    JsonFileDefaults(path).setObject("k", value);
    const QVariant back = JsonFileDefaults(path).object("k");
    QCOMPARE(back.typeId(), value.typeId());
    QCOMPARE(back, value);
  }

  void aValueOfAnotherTypeReadsAsAbsent() {
    MemoryDefaults d;
    d.setString("a", "true");
    d.setInteger("b", 1);
    d.setBool("c", true);
    QVERIFY(!d.boolean("a"));
    QVERIFY(!d.boolean("b"));
    QVERIFY(!d.string("c"));
    QCOMPARE(d.number("b"), std::optional<double>(1.0));
    QVERIFY(!d.integer("missing"));
    // Types the store cannot hold are refused, not coerced.
    d.setObject("d", QVariant(QPoint(1, 2)));
    QVERIFY(!d.object("d").isValid());
  }

  // The program's own store: the setter returns before the disk has the
  // change; what the file ends with, once the store is gone, is the last state.
  void writesInTheBackgroundEndWithTheLastState() {
    QTemporaryDir dir;
    const QString path = dir.filePath("orvik/defaults.json");
    {
      JsonFileDefaults d(path, JsonFileDefaults::Writes::inBackground);
      for (int i = 0; i < 300; ++i) d.setInteger("n", i);
      d.setString("s", "last");
      d.remove("n");
      d.setBool("b", true);
      QCOMPARE(d.string("s"), std::optional<QString>("last"));
    }
    const JsonFileDefaults back(path);
    QCOMPARE(back.keys(), QStringList({"b", "s"}));
    QCOMPARE(back.string("s"), std::optional<QString>("last"));
  }

  void aCorruptFileIsSetAsideAndTheStoreStartsEmpty() {
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{\"spice.vantor.enabled\": tru");
    f.close();
    JsonFileDefaults d(path);
    QVERIFY(d.keys().isEmpty());
    QVERIFY(!d.setAsidePath().isEmpty());
    QFile aside(d.setAsidePath());
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray("{\"spice.vantor.enabled\": tru"));
    d.setBool("x", true);
    QCOMPARE(JsonFileDefaults(path).boolean("x"), std::optional<bool>(true));
  }

  // Each is loaded by a child with a memory limit, which must finish at once:
  // a store that waited on a FIFO or read /dev/zero to the end would not.
  void whatCannotBeReadIsSetAsideNotReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("no read permission") << "unreadable";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("past the size limit") << "large";
    QTest::newRow("a folder") << "folder";
  }
  void whatCannotBeReadIsSetAsideNotReplaced() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // The child may run as nobody, who must still rename and write here.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString path = dir.filePath("defaults.json");
    const QByteArray path8 = QFile::encodeName(path);
    if (kind == "unreadable") {
      write(path, "{\"spice.hesk.enabled\": true}");
      QVERIFY(::chmod(path8.constData(), 0200) == 0);
    } else if (kind == "fifo") {
      QVERIFY(::mkfifo(path8.constData(), 0644) == 0);  // readable: only its kind is wrong
    } else if (kind == "zero") {
      QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "large") {
      write(path, "{\"pad\": \"" + QByteArray(JsonFileDefaults::sizeLimit, 'x') + "\"}");
    } else {
      QVERIFY(QDir().mkdir(path));
    }
    const QString before = describe(path);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--load", path});
    const bool finished = child.waitForFinished(5000);
    if (!finished) child.kill();
    QVERIFY2(finished, "loading did not finish");
    QCOMPARE(child.exitCode(), 0);
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split('\n');
    QCOMPARE(said.value(0), QString("keys 0"));
    const QString aside = said.value(1);
    QVERIFY(aside.startsWith(path + ".unreadable-"));
    QCOMPARE(describe(aside), before);
    // The child's write made a new file in its place.
    QCOMPARE(fileObject(path), QJsonObject({{"written", true}}));
  }

  // A value this version cannot decode is not offered, and survives the next write.
  // A value its reader cannot use is copied beside the settings file before
  // it is written over: data as its bytes, anything else as its text; with
  // nothing stored, or no file, there is nothing to keep.
  void aValueIsSetAsideBesideTheFile_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("data") << QVariant(QByteArray("[{\"bundleID\":")) << true << QByteArray("[{\"bundleID\":");
    QTest::newRow("text") << QVariant(QStringLiteral("\u00e9t\u00e9")) << true << QByteArray("\xc3\xa9t\xc3\xa9");
    QTest::newRow("a number") << QVariant(qlonglong(42)) << true << QByteArray("42");
    QTest::newRow("nothing stored") << QVariant() << true << QByteArray();
    QTest::newRow("no file") << QVariant(QByteArray("x")) << false << QByteArray();
  }
  void aValueIsSetAsideBesideTheFile() {
    QFETCH(QVariant, stored);
    QFETCH(bool, withFile);
    QFETCH(QByteArray, kept);
    QTemporaryDir dir;
    MemoryDefaults d;
    if (withFile) d.setPath(dir.filePath("orvik/defaults.json"));
    if (stored.isValid()) d.seed("a.list", stored);
    const QDateTime when(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    QVERIFY(d.setAside("a.list", when));
    QVERIFY(d.setAside("a.list", when));
    const QStringList copies = QDir(dir.filePath("orvik")).entryList(QDir::Files, QDir::Name);
    if (kept.isEmpty()) {
      QVERIFY(copies.isEmpty());
      return;
    }
    // The second never over the first.
    QCOMPARE(copies, QStringList({"a.list.unreadable-20260302-100000", "a.list.unreadable-20260302-100000-1"}));
    for (const QString& copy : copies) {
      QFile file(dir.filePath("orvik/" + copy));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), kept);
    }
    QCOMPARE(d.object("a.list"), stored);
  }

  void valuesThatDoNotDecodeStayInTheFile_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("null") << QByteArray("null");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    QTest::newRow("data that is a number") << QByteArray("{\"data\": 5}");
    QTest::newRow("data that is not base64") << QByteArray("{\"data\": \"!!!not base64\"}");
    QTest::newRow("an integer out of range") << QByteArray("{\"int\": \"99999999999999999999\"}");
    QTest::newRow("an integer with more fields") << QByteArray("{\"int\": \"1\", \"unit\": \"s\"}");
  }
  void valuesThatDoNotDecodeStayInTheFile() {
    QFETCH(QByteArray, json);
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    write(path, "{\"odd\": " + json + ", \"good\": true}");
    const QJsonValue odd = fileObject(path).value("odd");
    {
      JsonFileDefaults d(path);
      QVERIFY(!d.object("odd").isValid());
      QCOMPARE(d.keys(), QStringList({"good"}));
      d.setBool("other", true);
    }
    QCOMPARE(fileObject(path), QJsonObject({{"odd", odd}, {"good", true}, {"other", true}}));
    JsonFileDefaults d(path);
    d.setString("odd", "replaced");
    QCOMPARE(fileObject(path).value("odd"), QJsonValue("replaced"));
  }

  // A write the file system refuses part-way (a full disk, the file-size
  // limit) leaves the file as it was, and nothing half-written beside it.
  void aWriteThatFailsLeavesTheFileAsItWas_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("held in the write buffer") << 6000;
    QTest::newRow("larger than the buffer") << 40000;
  }
  void aWriteThatFailsLeavesTheFileAsItWas() {
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    JsonFileDefaults d(path);
    d.setString("kept", "yes");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    // Past the limit a write fails with EFBIG, once the signal is ignored.
    struct sigaction ignore {}, old {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &old);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const rlimit limit{rlim_t(before.size() + 1000), saved.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    d.setString("big", QString(size, QChar('b')));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &old, nullptr);

    QCOMPARE(d.string("big")->size(), size);  // kept in memory
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"defaults.json"});
  }

  // A start sets what it has just read: the value a key holds, set again, is
  // not written; another value, or the same one as another type, is.
  void settingTheHeldValueWritesNothing_data() {
    QTest::addColumn<QVariant>("held");
    QTest::addColumn<QVariant>("set");
    QTest::addColumn<int>("writes");
    QTest::newRow("the same Boolean") << QVariant(true) << QVariant(true) << 0;
    QTest::newRow("the same string") << QVariant("vantor") << QVariant("vantor") << 0;
    QTest::newRow("the same integer, set as an int") << QVariant(8LL) << QVariant(8) << 0;
    QTest::newRow("the same double") << QVariant(2.5) << QVariant(2.5) << 0;
    QTest::newRow("the same data") << QVariant(QByteArray("\x01\x02")) << QVariant(QByteArray("\x01\x02")) << 0;
    QTest::newRow("another Boolean") << QVariant(true) << QVariant(false) << 1;
    QTest::newRow("another string") << QVariant("vantor") << QVariant("brumel") << 1;
    QTest::newRow("a Boolean where an integer was") << QVariant(1LL) << QVariant(true) << 1;
    QTest::newRow("a double where an integer was") << QVariant(8LL) << QVariant(8.0) << 1;
  }
  void settingTheHeldValueWritesNothing() {
    QFETCH(QVariant, held);
    QFETCH(QVariant, set);
    QFETCH(int, writes);
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    JsonFileDefaults(path).setObject("key", held);
    JsonFileDefaults d(path);
    FileWrites written(path);
    d.setObject("key", set);
    QCOMPARE(written.count(), writes);
    QCOMPARE(JsonFileDefaults(path).object("key"), Defaults::normalised(set));
  }

  // A value that did not decode is replaced even by what it seemed to hold.
  void settingAKeyThatDidNotDecodeWritesIt() {
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    write(path, R"({"odd": {"int": "x"}})");
    JsonFileDefaults d(path);
    FileWrites written(path);
    d.setString("odd", "x");
    QCOMPARE(written.count(), 1);
    QCOMPARE(fileObject(path).value("odd"), QJsonValue("x"));
  }

  void aKillWhileWritingLeavesAWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    for (int round = 0; round < 5; ++round) {
      QProcess writer;
      writer.start(QCoreApplication::applicationFilePath(), {"--writer", path});
      QVERIFY(writer.waitForStarted());
      QVERIFY(writer.waitForReadyRead(5000));  // it has written at least once
      QTest::qWait(20 + round * 7);
      ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
      QVERIFY(writer.waitForFinished());
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QJsonParseError error{};
      QJsonDocument::fromJson(f.readAll(), &error);
      QCOMPARE(error.error, QJsonParseError::NoError);
      JsonFileDefaults d(path);
      QVERIFY(d.setAsidePath().isEmpty());
      QVERIFY(d.integer("counter").has_value());
    }
  }
};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVIK_ADDRESS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ORVIK_ADDRESS_SANITIZED)
constexpr bool addressSanitized = true;
#else
constexpr bool addressSanitized = false;
#endif

// With --writer PATH, writes in a loop until killed (the kill test's child).
// With --load PATH, loads, says what it found and writes once, within a memory
// limit and, when run by root (who reads any file), as nobody.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 3 && QByteArray(argv[1]) == "--load") {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    // AddressSanitizer reserves terabytes of address space up front.
    if (!addressSanitized) {
      const rlimit memory{1ul << 30, 1ul << 30};
      ::setrlimit(RLIMIT_AS, &memory);
    }
    JsonFileDefaults d(QString::fromLocal8Bit(argv[2]));
    std::printf("keys %d\n%s\n", int(d.keys().size()), qPrintable(d.setAsidePath()));
    std::fflush(stdout);
    d.setBool("written", true);
    return 0;
  }
  if (argc == 3 && QByteArray(argv[1]) == "--writer") {
    JsonFileDefaults d(QString::fromLocal8Bit(argv[2]));
    for (qint64 i = 0;; ++i) {
      d.setInteger("counter", i);
      d.setString("padding", QString(2000 + i % 97, QChar('x')));
      if (i == 0) {
        fputs("ready\n", stdout);
        fflush(stdout);
      }
    }
  }
  TestDefaults test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_defaults.moc"

#include "kit/Defaults.h"
#include "kit/testing/MemoryDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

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
    QTest::newRow("data") << QVariant(QByteArrayLiteral("[{\"bundleID\":\"a\"}]\0\xff"));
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

// With --writer PATH, writes in a loop until killed (the kill test's child).
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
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

#include "spices/Lumbra/linux/TesseractRecogniser.h"
#include "spices/Lumbra/testing/TextPicture.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTest>

#include <sys/resource.h>

namespace {

struct ThreadStat {
  int niceness = 0;
  qint64 userTicks = 0;
};

// Each thread of this process by its id: its nice value and processor time.
QHash<QString, ThreadStat> threadStats() {
  QHash<QString, ThreadStat> stats;
  const QDir tasks(QStringLiteral("/proc/self/task"));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // Fields after the parenthesised name: the user time is the 14th field,
    // the nice value the 19th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 16) stats.insert(task, {fields[16].toInt(), fields[11].toLongLong()});
  }
  return stats;
}

QList<int> threadNiceness() {
  QList<int> values;
  for (const ThreadStat& s : threadStats()) values << s.niceness;
  return values;
}

QStringList longPage(int rows) {
  QStringList page;
  for (int i = 1; i <= rows; ++i) page << QStringLiteral("Row %1 holds words that take a while to read").arg(i);
  return page;
}

const QString module = QStringLiteral(ORVIK_RECOGNISER);

// Whether a library whose file name holds `name` is mapped into this process.
bool mapped(const QByteArray& name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

QHash<QUuid, QStringList> answers(const QSignalSpy& spy) {
  QHash<QUuid, QStringList> out;
  for (const QList<QVariant>& call : spy) out.insert(call[0].toUuid(), call[1].toStringList());
  return out;
}

}  // namespace

// The recogniser's pool, on real Tesseract through the module as built.
class TestTesseractRecogniser : public QObject {
  Q_OBJECT
 private slots:
  // First: once loaded, the module stays for the process.
  void loadsTheModuleOnlyWhenWarmedUp() {
    TesseractRecogniser recogniser(module);
    QVERIFY(!mapped("orvik-recogniser") && !mapped("libtesseract") && !mapped("liblept"));
    QSignalSpy spy(&recogniser, &Recogniser::recognised);
    QSignalSpy missing(&recogniser, &Recogniser::unavailable);
    recogniser.warmUp();
    // A shot right behind the warm-up waits for the module and is read.
    const QUuid id = QUuid::createUuid();
    recogniser.recognise(id, textPicture({"Read through the module"}, {480, 60}, Qt::black, Qt::white));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 60000);
    QCOMPARE(spy.first()[0].toUuid(), id);
    QCOMPARE(spy.first()[1].toStringList(), QStringList{"Read through the module"});
    QVERIFY(mapped("orvik-recogniser.so") && mapped("libtesseract") && mapped("liblept"));
    QCOMPARE(missing.count(), 0);
  }

  void aModuleThatWillNotLoadIsSaidOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("said");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/orvik-recogniser.so") << QStringLiteral("/nonexistent/");
    QTest::newRow("not a library") << QStringLiteral(ORVIK_SOURCE_FILE) << QStringLiteral("tst_tesseractrecogniser");
    // A real library that is not the module: it has no entry point.
    QTest::newRow("another library") << QStringLiteral(ORVIK_OTHER_LIBRARY) << QStringLiteral("orvik_make_text_reading");
  }
  void aModuleThatWillNotLoadIsSaidOnce() {
    QFETCH(QString, path);
    QFETCH(QString, said);
    TesseractRecogniser recogniser(path);
    QSignalSpy spy(&recogniser, &Recogniser::recognised);
    QSignalSpy missing(&recogniser, &Recogniser::unavailable);
    recogniser.warmUp();
    const QUuid first = QUuid::createUuid(), second = QUuid::createUuid();
    const QImage picture = textPicture({"Never read"}, {320, 60}, Qt::black, Qt::white);
    recogniser.recognise(first, picture);
    recogniser.recognise(second, picture);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 60000);
    // Every shot is answered, with nothing; the reason comes once.
    for (const QList<QVariant>& answer : spy) QCOMPARE(answer[1].toStringList(), QStringList());
    QCOMPARE(missing.count(), 1);
    QVERIFY2(missing.first()[0].toString().contains(said), qPrintable(missing.first()[0].toString()));
  }

  void answersEachIdWithItsOwnPicture() {
    TesseractRecogniser recogniser(module);
    recogniser.warmUp();
    QSignalSpy spy(&recogniser, &Recogniser::recognised);
    // A full screen of text, then a line: the line is answered first.
    QStringList screen;
    for (int i = 1; i <= 24; ++i) screen << QStringLiteral("Line %1 of the long page has several words").arg(i);
    const QUuid page = QUuid::createUuid(), line = QUuid::createUuid(), none = QUuid::createUuid();
    recogniser.recognise(page, textPicture(screen, {1280, 800}, Qt::black, Qt::white));
    recogniser.recognise(line, textPicture({"A single short line"}, {320, 60}, Qt::black, Qt::white));
    recogniser.recognise(none, QImage());
    QCOMPARE(spy.count(), 0);  // never from inside recognise()

    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 60000);
    QCOMPARE(spy.last()[0].toUuid(), page);
    const auto read = answers(spy);
    QCOMPARE(read.value(line), QStringList{"A single short line"});
    QCOMPARE(read.value(none), QStringList());
    QCOMPARE(read.value(page), screen);
  }

  void readsOnFewThreadsBelowTheInterface() {
    TesseractRecogniser recogniser(module);
    QSignalSpy spy(&recogniser, &Recogniser::recognised);
    for (int i = 0; i < 4; ++i) {
      recogniser.recognise(QUuid::createUuid(), textPicture({"Some text to read"}, {640, 200}, Qt::black, Qt::white));
    }
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 4, 60000);
    // The readers' threads stay a while after their jobs, and any thread they
    // start takes their nice value: Tesseract (and Qt's image conversions)
    // would start threads of their own unless kept to one per shot.
    const QList<int> niceness = threadNiceness();
    const int ours = getpriority(PRIO_PROCESS, 0);
    const auto readers = niceness.count(ours + TesseractRecogniser::niceness);
    QVERIFY(readers >= 1);
    QVERIFY2(readers <= TesseractRecogniser::concurrency, qPrintable(QStringLiteral("%1 readers").arg(readers)));
    QCOMPARE(niceness.count(ours) + readers, niceness.size());
  }

  // A shot that waits alone is read on both threads, its lines in order.
  void readsALoneShotOnBothThreads() {
    TesseractRecogniser recogniser(module);
    QSignalSpy spy(&recogniser, &Recogniser::recognised);
    const QStringList page = longPage(30);
    const QImage picture = textPicture(page, {1280, 800}, Qt::black, Qt::white);
    // The first shot loads the engines; the second is the one watched.
    recogniser.recognise(QUuid::createUuid(), picture);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 60000);
    const auto before = threadStats();
    recogniser.recognise(QUuid::createUuid(), picture);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 60000);
    QCOMPARE(spy.last()[1].toStringList(), page);
    const int readerNiceness = getpriority(PRIO_PROCESS, 0) + TesseractRecogniser::niceness;
    int worked = 0;
    const auto after = threadStats();
    for (auto it = after.begin(); it != after.end(); ++it) {
      // Each thread reads about half of a page of a second or more: far over 5 ticks.
      if (it->niceness == readerNiceness && it->userTicks - before.value(it.key()).userTicks >= 5) ++worked;
    }
    QCOMPARE(worked, TesseractRecogniser::concurrency);
  }

  // Going away while shots are being read stops the readers: the shot being
  // read ends at its next word, the others are dropped, and nobody is told.
  void canGoWhileReading() {
    const QImage picture = textPicture(longPage(30), {1280, 800}, Qt::black, Qt::white);
    auto recogniser = std::make_unique<TesseractRecogniser>(module);
    QSignalSpy spy(recogniser.get(), &Recogniser::recognised);
    // Loaded first, so that the processor time the readers spend next is reading.
    recogniser->recognise(QUuid::createUuid(), textPicture({"Loaded"}, {320, 60}, Qt::black, Qt::white));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 60000);
    const int readerNiceness = getpriority(PRIO_PROCESS, 0) + TesseractRecogniser::niceness;
    const auto readerTicks = [readerNiceness] {
      qint64 ticks = 0;
      for (const ThreadStat& s : threadStats()) {
        if (s.niceness == readerNiceness) ticks += s.userTicks;
      }
      return ticks;
    };
    const qint64 loaded = readerTicks();
    for (int i = 0; i < 6; ++i) recogniser->recognise(QUuid::createUuid(), picture);
    QTRY_VERIFY_WITH_TIMEOUT(readerTicks() - loaded >= 3, 60000);
    recogniser.reset();
    QCOMPARE(spy.count(), 1);
    QCoreApplication::processEvents();  // an answer posted before it went would come now
    QCOMPARE(spy.count(), 1);
    // Its readers have ended with it.
    QCOMPARE(threadNiceness().count(readerNiceness), 0);
    TesseractRecogniser next(module);
    QSignalSpy nextSpy(&next, &Recogniser::recognised);
    next.recognise(QUuid::createUuid(), textPicture({"After the others"}, {320, 60}, Qt::black, Qt::white));
    QTRY_COMPARE_WITH_TIMEOUT(nextSpy.count(), 1, 60000);
    QCOMPARE(nextSpy.first()[1].toStringList(), QStringList{"After the others"});
  }
};

QTEST_MAIN(TestTesseractRecogniser)
#include "tst_tesseractrecogniser.moc"

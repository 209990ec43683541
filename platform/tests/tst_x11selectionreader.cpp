#include "platform/linux/X11SelectionReader.h"
#include "platform/tests/OwnerText.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

// Another program owning the clipboard (clipboard_owner), until destroyed.
struct Owner {
  QProcess process;
  explicit Owner(const QStringList& args) {
    process.start(CLIPBOARD_OWNER, args);
    if (!process.waitForReadyRead(5000) || !process.readLine().startsWith("owned")) qFatal("no clipboard owner");
  }
  ~Owner() {
    process.kill();
    process.waitForFinished();
  }
  QByteArray said;
  // The targets it was asked for so far.
  QByteArrayList asked() {
    said += process.readAllStandardOutput();
    QByteArrayList targets;
    for (const QByteArray& line : said.split('\n')) {
      if (line.startsWith("asked ")) targets << line.mid(6);
    }
    return targets;
  }
};

// One read, with the event loop running; nothing when `done` never ran.
std::optional<X11SelectionReader::Selection> readOnce(X11SelectionReader& reader, int withinMs = 30000) {
  std::optional<X11SelectionReader::Selection> got;
  QEventLoop loop;
  reader.read([&](const X11SelectionReader::Selection& s) {
    got = s;
    loop.quit();
  });
  QTimer::singleShot(withinMs, &loop, &QEventLoop::quit);
  if (!got) loop.exec();
  return got;
}

bool isNothing(const X11SelectionReader::Selection& s) { return s.formats.isEmpty() && s.data.isEmpty() && !s.text; }

}  // namespace

// Against the headless desktop's X server, with another program as the owner.
class TestX11SelectionReader : public QObject {
  Q_OBJECT
 private slots:
  void readsASmallText() {
    Owner owner({"serve", "tea ✓"});
    X11SelectionReader reader;
    const auto got = readOnce(reader);
    QVERIFY(got);
    QCOMPARE(got->formats, QStringList({"TARGETS", "text/plain"}));
    QCOMPARE(got->text, QString("tea ✓"));
    // A second read of the same copy asks the owner again.
    QCOMPARE(readOnce(reader)->text, QString("tea ✓"));
  }

  // A password manager's copy: its mark is read, its text never asked for.
  void leavesASecretsTextAlone() {
    Owner owner({"secret", "hunter2"});
    X11SelectionReader reader;
    const auto got = readOnce(reader);
    QVERIFY(got);
    QVERIFY(X11SelectionReader::isSecret(got->data));
    QVERIFY(got->formats.contains("text/plain"));
    QVERIFY(!got->text);
    QVERIFY(!owner.asked().contains("UTF8_STRING"));
  }

  // 8 MB in chunks of 128 KB, taken whole and in order.
  void readsALargeTextInChunks() {
    const qsizetype size = 8 << 20;
    Owner owner({"big", QString::number(size)});
    X11SelectionReader reader;
    const auto got = readOnce(reader);
    QVERIFY(got && got->text);
    QCOMPARE(got->text->size(), size);
    QVERIFY(*got->text == QLatin1String(ownerText(size)));
  }

  // An owner that never answers, or goes away in the middle, gives nothing
  // (not a part of its copy), once its patience is out.
  void aSilentOrVanishingOwnerGivesNothing_data() {
    QTest::addColumn<QStringList>("owner");
    QTest::newRow("silent") << QStringList{"silent"};
    QTest::newRow("gone after the first chunk") << QStringList{"vanish", QString::number(4 << 20)};
  }
  void aSilentOrVanishingOwnerGivesNothing() {
    QFETCH(QStringList, owner);
    Owner other(owner);
    X11SelectionReader reader({}, 300);
    QElapsedTimer waited;
    waited.start();
    const auto got = readOnce(reader, 5000);
    QVERIFY(got);
    QVERIFY(isNothing(*got));
    QVERIFY(waited.elapsed() >= 250);  // a coarse timer may fire 5 % early
    // The next owner is read as ever, on the same connection.
    Owner next({"serve", "after"});
    QCOMPARE(readOnce(reader)->text, QString("after"));
  }

  // Dropped for a newer copy: the old one's answers never reach anyone.
  void aCancelledReadNeverFinishes() {
    Owner big({"big", QString::number(8 << 20)});
    X11SelectionReader reader;
    bool finished = false;
    const auto never = [&](const X11SelectionReader::Selection&) { finished = true; };
    reader.read(never);
    reader.cancel();  // before the server named the atoms it needs
    reader.read(never);
    QTRY_VERIFY(big.asked().contains("UTF8_STRING"));
    reader.cancel();
    QVERIFY(!reader.isReading());
    Owner small({"serve", "newer"});
    QCOMPARE(readOnce(reader)->text, QString("newer"));
    QVERIFY(!finished);
  }

  void noXServerGivesNothingFromTheLoop() {
    X11SelectionReader reader(":97");
    bool finished = false;
    reader.read([&](const X11SelectionReader::Selection& s) { finished = isNothing(s); });
    QVERIFY(!finished);  // never inside read()
    QTRY_VERIFY(finished);
  }
};

QTEST_MAIN(TestX11SelectionReader)
#include "tst_x11selectionreader.moc"

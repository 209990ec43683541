#include "spices/Crimble/ShelfSizes.h"
#include "spices/Crimble/tests/CrimbleFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What the shelf reads of the files it holds: one stat each for the sizes,
// and nothing at all for the icons.
class TestShelfFiles : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    write("a.bin", 1000);
    write("b.bin", 234);
    QVERIFY(QDir(dir_.path()).mkdir("folder"));
    write("folder/inside.bin", 5000);
    QVERIFY(QFile::link(dir_.filePath("a.bin"), dir_.filePath("link-to-a")));
    QVERIFY(QFile::link(dir_.filePath("folder"), dir_.filePath("link-to-folder")));
    QVERIFY(QFile::link(dir_.filePath("gone"), dir_.filePath("broken-link")));
    QCOMPARE(mkfifo(QFile::encodeName(dir_.filePath("pipe")).constData(), 0600), 0);
  }

  void sizesWhatTheFileSystemGivesForTheUrl_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("two files") << QStringList{"a.bin", "b.bin"} << qint64(1234) << QStringList{};
    QTest::newRow("a folder counts 0, not its inode") << QStringList{"folder"} << qint64(0) << QStringList{"folder"};
    QTest::newRow("a link counts what it leads to") << QStringList{"link-to-a", "link-to-folder"} << qint64(1000)
                                                    << QStringList{"link-to-folder"};
    QTest::newRow("gone, broken or a pipe") << QStringList{"never", "broken-link", "pipe", "b.bin"} << qint64(234)
                                            << QStringList{};
  }
  void sizesWhatTheFileSystemGivesForTheUrl() {
    QFETCH(QStringList, names);
    QFETCH(qint64, total);
    QFETCH(QStringList, folders);
    QList<QUrl> urls;
    for (const QString& n : names) urls << QUrl::fromLocalFile(dir_.filePath(n));
    urls << QUrl("https://example.com/a.bin");
    const ShelfSizes::Sizes sizes = ShelfSizes::measure(urls);
    QCOMPARE(sizes.total, total);
    QList<QUrl> folderUrls;
    for (const QString& n : folders) folderUrls << QUrl::fromLocalFile(dir_.filePath(n));
    QCOMPARE(sizes.folders, folderUrls);
  }

  // From the theme by the name alone: a folder's picture arrives with its stat.
  void iconsComeFromTheThemeByName() {
    QTemporaryDir themes;
    const QString theme = themes.filePath("shelf-test");
    QVERIFY(QDir().mkpath(theme + "/16x16/mimetypes") && QDir().mkpath(theme + "/16x16/places"));
    QFile index(theme + "/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Shelf test\nDirectories=16x16/mimetypes,16x16/places\n\n"
                "[16x16/mimetypes]\nSize=16\nType=Fixed\n\n[16x16/places]\nSize=16\nType=Fixed\n");
    index.close();
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(theme + "/16x16/mimetypes/text-plain.png"));
    QVERIFY(picture.save(theme + "/16x16/places/folder.png"));
    const QStringList paths = QIcon::themeSearchPaths();
    const QString name = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("shelf-test");

    QCOMPARE(Staged::iconFor("notes.txt").name(), QString("text-plain"));
    QVERIFY(Staged::iconFor("Projects").isNull());
    CrimbleFixture f(true);
    f.spice->stage({QUrl::fromLocalFile(dir_.filePath("folder")), QUrl::fromLocalFile(dir_.filePath("b.bin"))});
    QVERIFY(!f.spice->staged().first().hasIcon());
    f.settle();
    QCOMPARE(f.spice->staged().first().icon.name(), QString("folder"));
    QVERIFY(!f.spice->staged().last().hasIcon());

    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(name);
  }

  // A pipe nobody writes to blocks whoever opens it: parking and sizing one
  // returns at once. Should either open it, a watchdog writes to free it.
  void aPipeIsNeverOpened() {
    const QByteArray pipe = QFile::encodeName(dir_.filePath("pipe"));
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
      for (int i = 0; i < 50 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (done) return;
      const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
    QElapsedTimer took;
    took.start();
    CrimbleFixture f(true);
    f.spice->stage({QUrl::fromLocalFile(dir_.filePath("pipe"))});
    f.settle();
    done = true;
    watchdog.join();
    QVERIFY2(took.elapsed() < 5000, "a pipe was opened");
    QCOMPARE(f.spice->totalBytes(), 0);
    QCOMPARE(f.spice->staged().first().name, QString("pipe"));
  }

 private:
  void write(const QString& name, qint64 bytes) {
    QFile file(dir_.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(bytes));
  }
  QTemporaryDir dir_;
};

QTEST_MAIN(TestShelfFiles)
#include "tst_shelffiles.moc"

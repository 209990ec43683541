#include "platform/linux/DesktopEntries.h"
#include "platform/linux/ThemeAppIcons.h"
#include "platform/tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A square icon of one colour, written as a PNG.
void writeIcon(const QString& path, QColor colour, int side = 64) {
  QDir().mkpath(QFileInfo(path).path());
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(colour);
  QVERIFY(image.save(path));
}

}  // namespace

// Icons from desktop entries in a private data folder with a hicolor theme of
// its own, where Qt's icon loader looks on a desktop ($XDG_DATA_DIRS/icons);
// the offscreen platform names no such folders and no theme, so the test does.
class TestThemeAppIcons : public QObject {
  Q_OBJECT
  QTemporaryDir data_;
  std::unique_ptr<DesktopEntries> entries_;

 private slots:
  void initTestCase() {
    writeIcon(data_.filePath("icons/hicolor/48x48/apps/quill.png"), Qt::red, 48);
    writeFile(data_.filePath("icons/hicolor/index.theme"),
               "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n[48x48/apps]\nSize=48\nType=Fixed\n");
    writeIcon(data_.filePath("pictures/lark.png"), Qt::blue);
    writeIcon(data_.filePath("applications/relative.png"), Qt::green);
    writeFile(data_.filePath("applications/quill.desktop"), "[Desktop Entry]\nName=Quill\nIcon=quill\n");
    writeFile(data_.filePath("applications/lark.desktop"),
               "[Desktop Entry]\nName=Lark\nIcon=" + QFile::encodeName(data_.filePath("pictures/lark.png")) + "\n");
    writeFile(data_.filePath("applications/relative.desktop"), "[Desktop Entry]\nName=Relative\nIcon=./relative.png\n");
    writeFile(data_.filePath("applications/blank.desktop"), "[Desktop Entry]\nName=Blank\n");
    // An entry whose id no id from outside may take.
    QFile::copy(data_.filePath("applications/lark.desktop"), data_.filePath("applications/lark..old.desktop"));
    entries_ = std::make_unique<DesktopEntries>(QStringList{data_.filePath("applications")});
    QIcon::setThemeSearchPaths({data_.filePath("icons")});
    QIcon::setThemeName("hicolor");
  }

  void findsTheIconOfAnEntry_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("theme name") << "quill" << QColor(Qt::red);
    QTest::newRow("absolute path") << "lark" << QColor(Qt::blue);
    QTest::newRow("relative path") << "relative" << QColor();
    QTest::newRow("no icon") << "blank" << QColor();
    QTest::newRow("unknown id") << "nobody" << QColor();
    QTest::newRow("id with a slash") << "../pictures/lark" << QColor();
    QTest::newRow("id with two dots") << "lark..old" << QColor();
    QTest::newRow("id with a NUL") << QString("lark") + QChar(0) << QColor();
  }
  void findsTheIconOfAnEntry() {
    QFETCH(QString, id);
    QFETCH(QColor, colour);
    ThemeAppIcons icons(*entries_);
    const QImage image = icons.icon(id, QSize(32, 32));
    if (!colour.isValid()) {
      QVERIFY(image.isNull());
      return;
    }
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.pixelColor(16, 16).rgb(), colour.rgb());
  }

  // Drawing asks for icons again and again; the entries are read once.
  void readsTheEntriesOnce() {
    DesktopEntries entries({data_.filePath("applications")});
    ThemeAppIcons icons(entries);
    for (int i = 0; i < 20; ++i) QVERIFY(!icons.icon(i % 2 ? "quill" : "lark", QSize(18, 18)).isNull());
    QCOMPARE(entries.scans(), 1);
  }
};

QTEST_MAIN(TestThemeAppIcons)
#include "tst_themeappicons.moc"

#include "platform/linux/DesktopEntries.h"
#include "platform/tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/time.h>

class TestDesktopEntries : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QLocale::setDefault(QLocale("de_DE")); }

  void findsTheEntryOfAWindowClass_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("StartupWMClass") << "brumel-probe" << "ProbeWindow" << "probe" << "Sonde";
    QTest::newRow("StartupWMClass, other case") << "x" << "probewindow" << "probe" << "Sonde";
    QTest::newRow("file name is the class") << "writer" << "Writer" << "writer" << "Schreiber";
    QTest::newRow("file name is the instance") << "writer" << "Unknown" << "writer" << "Schreiber";
    QTest::newRow("reverse-domain file name") << "calc" << "Calc" << "org.example.Calc" << "Calc Pro";
    QTest::newRow("entry in a sub-folder") << "tool" << "Tool" << "suite-tool" << "Tool";
    QTest::newRow("earlier folder wins") << "viewer" << "Viewer" << "viewer" << "Home Viewer";
  }
  void findsTheEntryOfAWindowClass() {
    QFETCH(QString, instance);
    QFETCH(QString, className);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QTemporaryDir home, system;
    writeFile(home.filePath("probe.desktop"),
              "[Desktop Entry]\nType=Application\nName=Probe\nName[de]=Sonde\nStartupWMClass=ProbeWindow\n");
    writeFile(home.filePath("viewer.desktop"), "[Desktop Entry]\nName=Home Viewer\n");
    writeFile(system.filePath("viewer.desktop"), "[Desktop Entry]\nName=System Viewer\n");
    writeFile(system.filePath("writer.desktop"),
              "[Desktop Entry]\nName=Writer\nName[de_DE]=Schreiber\nName[de]=Autor\n[Desktop Action new]\nName=New\n");
    writeFile(system.filePath("org.example.Calc.desktop"), "[Desktop Entry]\nName=Calc\\sPro\n");
    writeFile(system.filePath("suite/tool.desktop"), "[Desktop Entry]\nName=Tool\n");
    DesktopEntries entries({home.path(), system.path()});
    const auto entry = entries.find(instance, className);
    QVERIFY(entry);
    QCOMPARE(entry->id, id);
    QCOMPARE(entry->name, name);
  }

  // By id, as a stored list or an icon asks; a toolkit's application id names
  // the entry before any class does.
  void findsByIdAndApplicationId_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("appId");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("icon");
    QTest::newRow("id") << "org.example.Calc" << "" << "" << "org.example.Calc" << "/opt/calc/calc.svg";
    QTest::newRow("id in a sub-folder") << "suite-tool" << "" << "" << "suite-tool" << "tool";
    QTest::newRow("unknown id") << "calc" << "" << "" << "" << "";
    QTest::newRow("application id before the class") << "" << "Writer" << "org.example.Calc" << "org.example.Calc"
                                                     << "/opt/calc/calc.svg";
    QTest::newRow("unknown application id: the class") << "" << "Writer" << "org.example.Gone" << "writer" << "";
  }
  void findsByIdAndApplicationId() {
    QFETCH(QString, id);
    QFETCH(QString, className);
    QFETCH(QString, appId);
    QFETCH(QString, found);
    QFETCH(QString, icon);
    QTemporaryDir apps;
    writeFile(apps.filePath("org.example.Calc.desktop"), "[Desktop Entry]\nName=Calc\nIcon=/opt/calc/calc.svg\n");
    writeFile(apps.filePath("writer.desktop"), "[Desktop Entry]\nName=Writer\n");
    writeFile(apps.filePath("suite/tool.desktop"), "[Desktop Entry]\nName=Tool\nIcon=tool\n");
    DesktopEntries entries({apps.path()});
    const auto entry = id.isEmpty() ? entries.find(className.toLower(), className, appId) : entries.entry(id);
    QCOMPARE(entry ? entry->id : QString(), found);
    QCOMPARE(entry ? entry->icon : QString(), icon);
  }

  void readsTheFoldersOnceUntilOneChanges() {
    QTemporaryDir apps;
    writeFile(apps.filePath("writer.desktop"), "[Desktop Entry]\nName=Writer\n");
    DesktopEntries entries({apps.path()});
    for (int i = 0; i < 50; ++i) {
      QVERIFY(entries.entry("writer"));
      QVERIFY(entries.find("writer", "Writer"));
    }
    QCOMPARE(entries.scans(), 1);
  }

  void hiddenOrNamelessEntriesMatchNothing() {
    QTemporaryDir home, system;
    writeFile(home.filePath("gone.desktop"), "[Desktop Entry]\nName=Gone\nHidden=true\n");
    writeFile(system.filePath("gone.desktop"), "[Desktop Entry]\nName=Gone Too\n");
    writeFile(system.filePath("blank.desktop"), "[Desktop Entry]\nType=Application\n");
    DesktopEntries entries({home.path(), system.path()});
    QVERIFY(!entries.find("gone", "Gone"));
    QVERIFY(!entries.find("blank", "Blank"));
    QVERIFY(!entries.find("", ""));
  }

  void seesEntriesInstalledLater() {
    QTemporaryDir home;
    // An old folder time, so the new entry surely moves it.
    const timeval old[2] = {{946684800, 0}, {946684800, 0}};
    QCOMPARE(::utimes(QFile::encodeName(home.path()).constData(), old), 0);
    DesktopEntries entries({home.path(), home.filePath("missing")});
    QVERIFY(!entries.find("late", "Late"));
    writeFile(home.filePath("late.desktop"), "[Desktop Entry]\nName=Late Comer\n");
    // Noticed the next time the folders are looked at, within a second.
    std::optional<DesktopEntries::Entry> entry;
    QTRY_VERIFY_WITH_TIMEOUT((entry = entries.find("late", "Late")).has_value(), 3 * DesktopEntries::checkEveryMs);
    QCOMPARE(entry->name, QString("Late Comer"));
  }

  void standardFoldersFollowTheXdgVariables() {
    qputenv("XDG_DATA_HOME", "/h/data");
    qputenv("XDG_DATA_DIRS", "/a:/b");
    QCOMPARE(DesktopEntries::standardFolders(), QStringList({"/h/data/applications", "/a/applications", "/b/applications"}));
    qunsetenv("XDG_DATA_DIRS");
    QCOMPARE(DesktopEntries::standardFolders().mid(1), QStringList({"/usr/local/share/applications", "/usr/share/applications"}));
  }
};

QTEST_GUILESS_MAIN(TestDesktopEntries)
#include "tst_desktopentries.moc"

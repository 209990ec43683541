#include "platform/linux/X11Workspace.h"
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
    const auto entry = entries.find("late", "Late");
    QVERIFY(entry);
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

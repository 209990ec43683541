#include "platform/linux/FreedesktopFiles.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// A file manager's org.freedesktop.FileManager1, on a connection of its own
// to the test session bus, served by this test's event loop.
class StandInFileManager : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
 public:
  QList<QStringList> shown;
  QStringList startupIds;
  bool fails = false;

 public slots:
  void ShowItems(const QStringList& uris, const QString& startupId) {
    shown << uris;
    startupIds << startupId;
    if (fails) sendErrorReply(QDBusError::Failed, QStringLiteral("no window today"));
  }
};

// Takes the place of the desktop's opener for file URLs.
class Opener : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

class TestFreedesktopReveal : public QObject {
  Q_OBJECT
  const QString path = QStringLiteral("/srv/tea/a b/é#1.txt");
  Opener opener_;

 private slots:
  void initTestCase() {
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener_, "open");
  }
  void init() { opener_.opened.clear(); }
  void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

  // One URI, fully encoded, and no start-up id; the call never waits for the answer.
  void asksTheFileManager() {
    StandInFileManager manager;
    QDBusConnection bus = serve(&manager);
    FreedesktopFiles files;
    files.reveal(QUrl::fromLocalFile(path));
    QVERIFY(manager.shown.isEmpty());
    QTRY_COMPARE(manager.shown.size(), 1);
    QCOMPARE(manager.shown[0], QStringList{"file:///srv/tea/a%20b/%C3%A9%231.txt"});
    QCOMPARE(manager.startupIds, QStringList{QString()});
    QCoreApplication::processEvents();
    QVERIFY(opener_.opened.isEmpty());
    stop(bus);
  }

  // A name that is not UTF-8 reaches the file manager as its own bytes.
  void asksForANameThatIsNotUtf8AsItself() {
    StandInFileManager manager;
    QDBusConnection bus = serve(&manager);
    FreedesktopFiles files;
    files.reveal(Files::urlOf("/srv/tea/movie\xff.mkv"));
    QTRY_COMPARE(manager.shown.size(), 1);
    QCOMPARE(manager.shown[0], QStringList{"file:///srv/tea/movie%FF.mkv"});
    stop(bus);
  }

  void opensTheFolderWhenNoFileManagerShowsIt_data() {
    QTest::addColumn<bool>("running");
    QTest::newRow("none on the bus") << false;
    QTest::newRow("one that fails") << true;
  }
  void opensTheFolderWhenNoFileManagerShowsIt() {
    QFETCH(bool, running);
    StandInFileManager manager;
    manager.fails = true;
    std::optional<QDBusConnection> bus;
    if (running) bus = serve(&manager);
    FreedesktopFiles files;
    files.reveal(QUrl::fromLocalFile(path));
    QTRY_COMPARE(opener_.opened, QList<QUrl>{QUrl::fromLocalFile("/srv/tea/a b")});
    QCOMPARE(manager.shown.size(), running ? 1 : 0);
    if (bus) stop(*bus);
  }

  // The session bus goes (its daemon restarted) and comes back at its
  // address: the file manager is asked again, not the folder opened for good.
  void findsTheFileManagerAgainOnceTheBusIsBack() {
    QTemporaryDir dir;
    const QString address = "unix:path=" + dir.filePath("bus");
    QProcess daemon;
    QVERIFY(startBus(daemon, address));
    StandInFileManager manager;
    FreedesktopFiles files(BusConnection::at(address));
    QDBusConnection bus = serve(&manager, address);
    files.reveal(QUrl::fromLocalFile(path));
    QTRY_COMPARE(manager.shown.size(), 1);

    daemon.kill();
    QVERIFY(daemon.waitForFinished());
    QTRY_VERIFY(!bus.isConnected());
    files.reveal(QUrl::fromLocalFile(path));  // the folder, while there is no bus
    QTRY_COMPARE(opener_.opened, QList<QUrl>{QUrl::fromLocalFile("/srv/tea/a b")});

    stop(bus);
    QFile::remove(dir.filePath("bus"));  // a killed daemon leaves its socket behind
    QVERIFY(startBus(daemon, address));
    bus = serve(&manager, address);
    files.reveal(QUrl::fromLocalFile(path));
    QTRY_COMPARE(manager.shown.size(), 2);
    QCOMPARE(opener_.opened.size(), 1);
    stop(bus);
    daemon.kill();
    daemon.waitForFinished();
  }

  void opensTheFolderWithoutASessionBus() {
    FreedesktopFiles files{QDBusConnection(QStringLiteral("none"))};
    files.reveal(QUrl::fromLocalFile(path));
    QCOMPARE(opener_.opened, QList<QUrl>{QUrl::fromLocalFile("/srv/tea/a b")});
  }

 private:
  // On the session bus, or the bus at `address`.
  static QDBusConnection serve(StandInFileManager* manager, const QString& address = {}) {
    QDBusConnection bus = address.isEmpty()
                              ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in"))
                              : QDBusConnection::connectToBus(address, QStringLiteral("stand-in"));
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), manager,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.FileManager1")))
      qFatal("the stand-in file manager cannot take its name");
    return bus;
  }
  // A bus of the test's own at `address`, ready once it says where it listens.
  static bool startBus(QProcess& daemon, const QString& address) {
    daemon.start("dbus-daemon", {"--session", "--nofork", "--address=" + address, "--print-address=1"});
    return daemon.waitForReadyRead(10000);
  }
  static void stop(QDBusConnection& bus) {
    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    QDBusConnection::disconnectFromBus(bus.name());
  }
};

QTEST_MAIN(TestFreedesktopReveal)
#include "tst_freedesktopreveal.moc"

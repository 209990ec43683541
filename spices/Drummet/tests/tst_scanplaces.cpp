#include "kit/testing/FakeEnvironment.h"
#include "spices/Drummet/ScanPlaces.h"
#include "spices/Drummet/tests/GeneratedHome.h"

#include <QTest>

class TestScanPlaces : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    h_.emplace();
    home_ = h_->folder(h_->home());
    qputenv("HOME", QFile::encodeName(home_));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_ + "/.config"));
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_DATA_HOME");
  }

  // The XDG user folders, in order, each named as it is on disk; a folder
  // set to the home folder is kept here and left out by the scan.
  void findsTheUserFolders() {
    h_->text(home_ + "/.config/user-dirs.dirs",
             "XDG_DESKTOP_DIR=\"$HOME/\"\n"
             "XDG_DOWNLOAD_DIR=\"$HOME/T\xc3\xa9l\xc3\xa9\x63hargements\"\n"
             "XDG_VIDEOS_DIR=\"/srv/films\"\n");
    const ScanPlaces places = ScanPlaces::standard(FakeEnvironment{});
    QCOMPARE(places.home, home_);
    QCOMPARE(places.cache, home_ + "/.cache");
    QCOMPARE(places.largeFileFolders, (QList<ScanPlaces::Folder>{
                                          {home_ + u"/Téléchargements"_qs, u"Téléchargements"_qs},
                                          {home_, QFileInfo(home_).fileName()},
                                          {home_ + "/Documents", "Documents"},
                                          {"/srv/films", "films"},
                                      }));
    QCOMPARE(places.support, home_ + "/.var/app");
  }

  void followsTheXdgBaseFolders() {
    qputenv("XDG_CACHE_HOME", "/var/cache/tea");
    qputenv("XDG_DATA_HOME", "/data/tea");
    const ScanPlaces places = ScanPlaces::standard(FakeEnvironment{}, h_->outside("no-config"));
    QCOMPARE(places.cache, "/var/cache/tea");
    QCOMPARE(places.applicationFolders, (QStringList{"/var/lib/flatpak/app", "/data/tea/flatpak/app"}));
  }

  // System-wide, per user, then each declared installation, files in name order.
  void findsEveryFlatpakInstallation() {
    const QString config = h_->outside("etc-flatpak");
    h_->text(config + "/installations.d/b.conf", "[Installation \"sd\"]\nPath=/media/sd/flatpak\n");
    h_->text(config + "/installations.d/a.conf", "[Installation \"extra\"]\nPath=/opt/flatpak\n");
    h_->text(config + "/installations.d/notes.txt", "[Installation \"no\"]\nPath=/nowhere\n");
    QCOMPARE(ScanPlaces::standard(FakeEnvironment{}, config).applicationFolders,
             (QStringList{"/var/lib/flatpak/app", home_ + "/.local/share/flatpak/app", "/opt/flatpak/app",
                          "/media/sd/flatpak/app"}));
    const FakeEnvironment moved{{"FLATPAK_SYSTEM_DIR", "/sys-flatpak"}, {"FLATPAK_USER_DIR", "/user-flatpak"}};
    QCOMPARE(ScanPlaces::standard(moved, config).applicationFolders.mid(0, 2),
             (QStringList{"/sys-flatpak/app", "/user-flatpak/app"}));
  }

  void readsInstallationPaths_data() {
    QTest::addColumn<QString>("conf");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one") << "[Installation \"extra\"]\nPath=/opt/flatpak\nDisplayName=Extra\n"
                         << QStringList{"/opt/flatpak"};
    QTest::newRow("two, spaced") << "# extra ones\n[Installation \"a\"]\nPath = /a \n\n[Installation \"b\"]\nPath=/b\n"
                                 << QStringList{"/a", "/b"};
    QTest::newRow("another group") << "[Remote \"x\"]\nPath=/x\n[Installation \"y\"]\nStorageType=sdcard\n"
                                   << QStringList{};
    QTest::newRow("an empty path") << "[Installation \"e\"]\nPath=\n" << QStringList{};
    QTest::newRow("a key that only starts alike") << "[Installation \"p\"]\nPathology=/p\n" << QStringList{};
  }
  void readsInstallationPaths() {
    QFETCH(QString, conf);
    QFETCH(QStringList, paths);
    QCOMPARE(ScanPlaces::installationPaths(conf), paths);
  }

 private:
  std::optional<GeneratedHome> h_;
  QString home_;
};

QTEST_GUILESS_MAIN(TestScanPlaces)
#include "tst_scanplaces.moc"

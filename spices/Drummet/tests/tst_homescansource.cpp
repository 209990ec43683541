#include "kit/testing/FakeEnvironment.h"
#include "spices/Drummet/linux/HomeScanSource.h"
#include "spices/Drummet/tests/GeneratedHome.h"

#include <QTest>

// The spice's own source on a generated home, found as on a desktop: through
// HOME, the XDG variables and the Flatpak variables of the environment given.
class TestHomeScanSource : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    h_.emplace();
    const QString home = h_->folder(h_->home());
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + "/.cache"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
  }

  // The variables are taken when the source is made; the places are found
  // at each run, on the job's thread.
  void scansThisUsersPlaces() {
    const GeneratedHome& h = *h_;
    h.file(h.path(".cache/thumbnails/big"), 25 * 1024 * 1024);
    h.file(h.path("Videos/film.mkv"), 150 * 1024 * 1024, 200);
    for (const char* app : {"org.example.Gone", "org.example.Kept"}) {
      const QString folder = h.path(QStringLiteral(".var/app/") + app);
      h.file(folder + "/data/blob", 12 * 1024 * 1024);
      h.age(folder, 60);
    }
    h.folder(h.outside("user-flatpak/app/org.example.Kept"));
    FakeEnvironment environment{{"FLATPAK_USER_DIR", h.outside("user-flatpak")},
                                {"FLATPAK_SYSTEM_DIR", h.outside("system-flatpak")}};
    HomeScanSource source(&environment);
    environment.unset("FLATPAK_USER_DIR");
    QStringList found;
    for (const Finding& f : source.run(h.now, {})) found << h.relative(QFile::decodeName(f.item.path)) + " | " + f.note;
    QCOMPARE(found, (QStringList{"home/Videos/film.mkv | In Videos \u00b7 untouched for 6 months",
                                 "home/.cache/thumbnails | Cache for thumbnails",
                                 "home/.var/app/org.example.Gone | No installed app claims org.example.Gone, "
                                 "untouched for months"}));
  }

  void aStoppedRunFindsNothing() {
    h_->file(h_->path(".cache/thumbnails/big"), 25 * 1024 * 1024);
    HomeScanSource source(nullptr);
    std::stop_source stop;
    QCOMPARE(source.run(h_->now, stop.get_token()).size(), 1);
    stop.request_stop();
    QVERIFY(source.run(h_->now, stop.get_token()).isEmpty());
  }

 private:
  std::optional<GeneratedHome> h_;
};

QTEST_GUILESS_MAIN(TestHomeScanSource)
#include "tst_homescansource.moc"

#include "kit/Context.h"
#include "kit/testing/ManualClock.h"
#include "platform/linux/FreedesktopFiles.h"
#include "spices/Drummet/DrummetSpice.h"
#include "spices/Drummet/Scanner.h"
#include "spices/Drummet/tests/GeneratedHome.h"

#include <QSignalSpy>
#include <QTest>

#include <filesystem>

namespace {

constexpr qint64 MiB = 1024 * 1024;

// The scanner over a generated home.
class GeneratedSource final : public ScanSource {
 public:
  explicit GeneratedSource(ScanPlaces places) : places_(std::move(places)) {}
  QList<Finding> run(const QDateTime& now, const std::stop_token& stop) override {
    return Scanner::run(places_, now, stop);
  }

 private:
  ScanPlaces places_;
};

QByteArray read(const QByteArray& path) {
  char buffer[4096];
  const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
  const ssize_t n = fd < 0 ? 0 : ::read(fd, buffer, sizeof buffer);
  if (fd >= 0) close(fd);
  return QByteArray(buffer, std::max<ssize_t>(n, 0));
}
bool exists(const QByteArray& path) {
  struct stat st;
  return lstat(path.constData(), &st) == 0;
}

}  // namespace

// The clean-up from the scan to the real Trash, in a generated home: what
// moves is exactly what was shown.
class TestDrummetCleanUp : public QObject {
  Q_OBJECT

  std::unique_ptr<GeneratedHome> home_;
  QByteArray path_;  // the home, canonical, as bytes
  ManualClock clock_;
  std::unique_ptr<FreedesktopFiles> files_;
  std::unique_ptr<DrummetSpice> spice_;

  QByteArray at(const char* relative) const { return path_ + '/' + relative; }
  QByteArray trash() const { return at(".local/share/Trash"); }
  void sparse(const QByteArray& path, qint64 bytes) const {
    home_->folder(QFileInfo(QFile::decodeName(path)).path());
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0 && ftruncate(fd, bytes) == 0);
    close(fd);
  }
  void scan() {
    QSignalSpy done(spice_.get(), &DrummetSpice::isScanningChanged);
    spice_->scan();
    QVERIFY(done.wait(10000));
  }
  QList<QByteArray> shown() const {
    QList<QByteArray> out;
    for (const Finding& f : spice_->findings()) out << f.item.path + (f.selected ? "" : " (not chosen)");
    return out;
  }

 private slots:
  void init() {
    home_ = std::make_unique<GeneratedHome>();
    home_->folder(home_->home());
    path_ = QFile::encodeName(QFileInfo(home_->home()).canonicalFilePath());
    qputenv("XDG_DATA_HOME", trash().chopped(6));
    files_ = std::make_unique<FreedesktopFiles>(QDBusConnection(QStringLiteral("none")));
    Context context{&clock_, nullptr, nullptr, Desktop{.files = files_.get()}};
    spice_ = std::make_unique<DrummetSpice>(context, std::make_unique<GeneratedSource>(home_->places()));
    clock_.setWallTime(home_->now);
  }
  void cleanup() {
    spice_.reset();
    files_.reset();
    // By bytes, as names that are not UTF-8 are only reached so.
    std::filesystem::remove_all(std::string(path_));
    home_.reset();
  }

  // A name that is not UTF-8 is moved as itself; the name its decoding reads
  // as, a small document beside it, is never touched.
  void movesANameThatIsNotUtf8AsItself() {
    sparse(at("Downloads/movie\xff.mkv"), 300 * MiB);
    home_->text(QFile::decodeName(at("Downloads/movie\xef\xbf\xbd.mkv")), "a small document");
    scan();
    QCOMPARE(shown(), QList<QByteArray>{at("Downloads/movie\xff.mkv")});
    spice_->clear();
    QTRY_COMPARE(spice_->lastReclaimed(), 300 * MiB);
    QCOMPARE(spice_->refusal(), QString());
    QVERIFY(spice_->findings().isEmpty());
    QCOMPARE(read(at("Downloads/movie\xef\xbf\xbd.mkv")), "a small document");
    QVERIFY(exists(trash() + "/files/movie\xff.mkv"));
    const QByteArray info = read(trash() + "/info/movie\xff.mkv.trashinfo");
    QVERIFY2(info.contains("/Downloads/movie%FF.mkv\n"), info.constData());
  }

  // After the scan a folder on the way becomes a link to a folder outside
  // the home that holds the very same file, and a file becomes a folder of
  // its name: neither moves, both are told and left out of the choice.
  void movesNothingThatChangedSinceTheScan() {
    sparse(at("Downloads/sub/film.mkv"), 200 * MiB);
    sparse(at("Downloads/disc.iso"), 150 * MiB);
    sparse(at("Videos/kept.mkv"), 120 * MiB);
    scan();
    QCOMPARE(shown().size(), 3);
    const QByteArray outside = QFile::encodeName(home_->outside("elsewhere"));
    home_->folder(QFile::decodeName(outside));
    QCOMPARE(link(at("Downloads/sub/film.mkv").constData(), (outside + "/film.mkv").constData()), 0);
    QCOMPARE(rename(at("Downloads/sub").constData(), at("Downloads/sub-old").constData()), 0);
    QCOMPARE(symlink(outside.constData(), at("Downloads/sub").constData()), 0);
    QCOMPARE(unlink(at("Downloads/disc.iso").constData()), 0);
    home_->text(QFile::decodeName(at("Downloads/disc.iso/inside.txt")), "not a disc");

    spice_->clear();
    QTRY_COMPARE(spice_->refusal(), "2 items could not be moved to the Trash: changed since the scan.");
    QCOMPARE(shown(), (QList<QByteArray>{at("Downloads/sub/film.mkv (not chosen)"),
                                         at("Downloads/disc.iso (not chosen)")}));
    QCOMPARE(spice_->lastReclaimed(), 120 * MiB);
    QVERIFY(exists(outside + "/film.mkv"));
    QCOMPARE(read(at("Downloads/disc.iso/inside.txt")), "not a disc");
    QCOMPARE(QDir(QFile::decodeName(trash() + "/files")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"kept.mkv"});
  }
};

QTEST_GUILESS_MAIN(TestDrummetCleanUp)
#include "tst_drummetcleanup.moc"

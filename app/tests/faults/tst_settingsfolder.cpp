#include "FaultRig.h"

#include <QCoreApplication>

#include <sys/mount.h>
#include <sys/resource.h>

#include <sched.h>

using namespace RealProgram;

namespace {

// Mounts are made in a mount namespace of the test's own: they go with it,
// whatever becomes of the test, and nothing else on the machine sees them.
bool mountsAllowed = false;

// A stored file larger than the file-size limit below: every rewrite of it fails.
QByteArray storedSettings() {
  return R"({"app.hasLaunched": true, "vantor.collapsed": false, "x.note": ")" + QByteArray(6000, 'n') + "\"}";
}
constexpr rlim_t fileSizeLimit = 4096;

// Unmounted when the case ends, passed or failed.
struct Mounted {
  QByteArray path;
  ~Mounted() {
    if (!path.isEmpty()) ::umount2(path.constData(), MNT_DETACH);
  }
};

}  // namespace

// The settings folder refuses every write. The program starts and works on
// in memory, says nothing about it, and the file that was there stays whole.
class TestSettingsFolder : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }

  void worksOnInMemorySilently_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("read-only") << "read-only";
    QTest::newRow("full") << "full";
    QTest::newRow("over the file-size limit") << "file-size limit";
    QTest::newRow("a file in its place") << "a file";
  }
  void worksOnInMemorySilently() {
    QFETCH(QString, fault);
    QTemporaryDir home;
    const QString folder = home.filePath("config/orvik");
    const QString file = fault == "a file" ? folder : folder + "/defaults.json";
    QDir().mkpath(home.filePath("config"));
    Mounted mounted;
    if (fault == "full") {
      if (!mountsAllowed) QSKIP("this machine allows no mounts (the file-size limit stands in for a full disk)");
      QDir().mkpath(folder);
      QVERIFY(::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0);
      mounted.path = QFile::encodeName(folder);
    }
    writeFile(file, storedSettings());
    if (fault == "full") {
      QFile filler(folder + "/filler");
      QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      while (filler.write(QByteArray(4096, 'f')) > 0) {
      }
    }
    if (fault == "read-only") {
      if (!mountsAllowed) QSKIP("this machine allows no mounts, and root writes through file modes");
      const QByteArray path = QFile::encodeName(folder);
      QVERIFY(::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0);
      mounted.path = path;
      QVERIFY(::mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0);
    }
    const QByteArray before = FaultRig::contents(file);
    std::function<void()> limit;
    if (fault == "file-size limit") {
      limit = [] {
        const rlimit l{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &l);
      };
    }

    {
      // Without its settings the program takes itself for new, and opens the onboarding.
      FaultRig::Start start(home.filePath("config"), {}, turnLimitMs, limit);
      QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 2, 10000);
      // Every click on the divider stores its state: it changes all the same.
      QTRY_VERIFY_WITH_TIMEOUT(FaultRig::divider().has_value(), 5000);
      const XWindow divider = *FaultRig::divider();
      const QByteArray expanded = FaultRig::picture(divider.id);
      clickAt(divider.frame.center(), 1);
      QTRY_VERIFY_WITH_TIMEOUT(FaultRig::picture(divider.id) != expanded, 5000);
      clickAt(divider.frame.center(), 1);
      QTRY_COMPARE_WITH_TIMEOUT(FaultRig::picture(divider.id), expanded, 5000);
      QCOMPARE(start.orvik.state(), QProcess::Running);
      QByteArray said;
      QVERIFY(stopCleanly(start.orvik, &said));
      QCOMPARE(QString::fromUtf8(said), QString());
    }
    QCOMPARE(FaultRig::contents(file), before);
    if (fault != "a file") {
      // Nothing half-written beside it either.
      QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
      left.removeAll("filler");
      QCOMPARE(left, QStringList{"defaults.json"});
    }
  }
};

int main(int argc, char** argv) {
  // Before any thread starts: a mount namespace is per process.
  mountsAllowed = ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  QCoreApplication app(argc, argv);
  TestSettingsFolder test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsfolder.moc"

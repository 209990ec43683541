#include "ShotRig.h"

#include <QFile>

using namespace RealProgram;
using FaultRig::mappedOf;

namespace {

const QStringList sound{"libpulse", "orvik-soundserver"};

// The program with the sound switcher on and its pane open in the dashboard.
struct SoundPane {
  QTemporaryDir home;
  std::unique_ptr<FaultRig::Start> start;
  std::optional<XWindow> dashboard;

  explicit SoundPane(const QString& executable = ORVIK_EXECUTABLE) {
    writeFile(home.filePath("config/orvik/defaults.json"),
              R"({"app.hasLaunched": true, "stall.selection": "zandor", "spice.zandor.enabled": true})");
    QProcessEnvironment env;
    env.insert("ORVIK_OPEN_DASHBOARD", "");
    // The test desktop's sound server, from the program's runtime folder of its own.
    env.insert("PULSE_SERVER", "unix:" + qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native");
    start = std::make_unique<FaultRig::Start>(home.filePath("config"), env, turnLimitMs, std::function<void()>{},
                                              executable);
  }
  bool open() {
    return QTest::qWaitFor([&] { return (dashboard = viewableOfSize(dashboardSize)).has_value(); }, 10000);
  }
  qint64 pid() const { return start->orvik.processId(); }
  // The pane's line is small and red.
  QString read() const { return FaultRig::readWindow(dashboard->id, true); }
};

}  // namespace

// The sound server's module on the real program: mapped only once the sound
// switcher is on, found beside the program, and missed in the pane.
class TestSoundModule : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("ORVIK_DESKTOP_STATE")) QSKIP("needs the test desktop (scripts/desktop start)");
  }

  void atRestWithTheDefaultSpicesNoSoundLibraryIsMapped() {
    QCOMPARE(ShotRig::mappedAtRest(sound).value_or(QStringList{"(not at rest)"}), QStringList());
  }

  // Switched on, the switcher loads the module from beside the program (the
  // backend's own tests run on the module as built) and lists the devices.
  void switchedOnItMapsTheModuleFromBesideIt() {
    SoundPane pane;
    QVERIFY(pane.open());
    QTRY_VERIFY_WITH_TIMEOUT(mappedOf(pane.pid(), sound).size() >= 2, 10000);
    const QStringList mapped = mappedOf(pane.pid(), sound);
    QVERIFY2(FaultRig::mapsFromBesideTheProgram(mapped, "orvik-soundserver.so"), qPrintable(mapped.join(' ')));
    QVERIFY2(QTest::qWaitFor([&] { return pane.read().contains("Built-in Speakers"); }, 20000),
             qPrintable(pane.read()));
    QVERIFY(stopCleanly(pane.start->orvik));
  }

  // A program whose module is not beside it says so in the pane, and the
  // rest of it runs.
  void withoutItsModuleThePaneSaysSo() {
    QTemporaryDir elsewhere;
    const QString copy = FaultRig::copyWithItsShellAlone(elsewhere.path());
    QVERIFY(!copy.isEmpty());
    SoundPane pane(copy);
    QVERIFY(pane.open());
    QVERIFY2(QTest::qWaitFor([&] { return pane.read().contains("could not be loaded"); }, 20000),
             qPrintable(pane.read()));
    QCOMPARE(mappedOf(pane.pid(), sound), QStringList());
    QVERIFY(dockedIcons() > 0);
    QVERIFY(stopCleanly(pane.start->orvik));
  }
};

QTEST_GUILESS_MAIN(TestSoundModule)
#include "tst_soundmodule.moc"

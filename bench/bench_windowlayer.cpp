#include "kit/TurnWatch.h"
#include "platform/linux/DesktopEntries.h"
#include "platform/linux/QtMonitors.h"
#include "platform/linux/ThemeAppIcons.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowControl.h"
#include "platform/linux/X11WindowLook.h"
#include "platform/linux/X11WindowTrust.h"
#include "platform/linux/X11Workspace.h"
#include "platform/tests/ProbePrograms.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/resource.h>

// What the window layer costs each time a spice polls it, on a real desktop
// (run inside scripts/desktop): the window placer's two-second look (its
// processor time per look, read in one go and asked of each backend in turn:
// bench/placer-look.sh), the
// focus session's once-a-second look at the running programs with forty
// windows on the desktop (wall and processor time), setting a frame down (and
// the longest turn of the event loop while windows that take only some sizes
// are set down), and an icon drawn again.
//   bench_windowlayer [-iterations N] [function]
//
// QtTest runs a benchmarked function several times over: the windows are made once.
class BenchWindowLayer : public QObject {
  Q_OBJECT
  std::unique_ptr<X11Connection> x_ = X11Connection::open();
  DesktopEntries entries_;
  X11Workspace workspace_{x_.get(), entries_};
  X11WindowControl control_{x_.get(), entries_};
  QtMonitors monitors_{x_.get()};
  X11WindowTrust trust_{x_.get()};
  X11WindowLook look_{x_.get(), entries_, trust_, monitors_, control_};
  SeparateWindowLook separate_{&trust_, &monitors_, &workspace_, &control_};
  std::unique_ptr<ProbeProgram> many_, one_, front_;

  // Processor time of this thread so far, in microseconds.
  static double processorTime() {
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e6 + use.ru_utime.tv_usec + use.ru_stime.tv_usec;
  }
  // The times this thread has slept, waiting for something.
  static long waits() {
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return use.ru_nvcsw;
  }

 private slots:
  void initTestCase() {
    QVERIFY2(x_, "no X server: run inside scripts/desktop");
    many_ = std::make_unique<ProbeProgram>(QStringList{"--class", "many,Many"}, 38);
    one_ = std::make_unique<ProbeProgram>(QStringList{"--class", "one,One"});
    front_ = std::make_unique<ProbeProgram>(QStringList{"--class", "bench,Bench", "--title", "Bench"});
    QVERIFY(many_->ready() && one_->ready() && front_->ready());
    QTRY_VERIFY(workspace_.frontmostApplication() && workspace_.frontmostApplication()->name == "Bench");
  }

  // The displays, the program in front and its window's title and frame.
  void placerRefresh() {
    QBENCHMARK {
      const QList<Monitor> all = monitors_.monitors();
      const auto app = workspace_.frontmostApplication();
      const auto window = control_.focusedWindow(*app);
      QVERIFY(window && control_.title(*window) && control_.frame(*window) && !all.isEmpty());
    }
  }

  // The look as the placer takes it every 2 s, and the same asked of the
  // backends one by one, as it was: processor time a look on this thread
  // (the waits on the server cost none), wall time, and the times the
  // thread slept for the server's answers (each a wake-up).
  // In two halves, as the placer takes it now, the answers are read 5 ms after
  // they were asked (half a second in the program): the sleeps counted are
  // those of the reading alone, and the wall time is not given.
  void placerLookProcessorTime_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("in two halves") << 2;
    QTest::newRow("one wait") << 1;
    QTest::newRow("each backend in turn") << 0;
  }
  void placerLookProcessorTime() {
    QFETCH(int, way);
    WindowLook& look = way ? static_cast<WindowLook&>(look_) : separate_;
    QVERIFY(look.look().front);  // the atoms, the window manager and the window learnt
    const int looks = way == 2 ? 400 : 2000;
    QElapsedTimer wall;
    wall.start();
    double processor = 0;
    long slept = 0;
    for (int i = 0; i < looks; ++i) {
      double before = processorTime();
      if (way == 2) {
        look.ask();
        processor += processorTime() - before;
        QThread::usleep(5000);
        before = processorTime();
      }
      const long sleptBefore = waits();
      QVERIFY(way == 2 ? look.answered().front : look.look().front);
      processor += processorTime() - before;
      slept += waits() - sleptBefore;
    }
    const QString wallTime = way == 2 ? QString() : QString::asprintf(", %.1f µs of wall time", wall.nsecsElapsed() / 1e3 / looks);
    qInfo("%s: %.1f µs of processor%s, %.2f sleeps a look", QTest::currentDataTag(), processor / looks,
          qPrintable(wallTime), double(slept) / looks);
  }

  void monitorsAlone() {
    QBENCHMARK { QVERIFY(!monitors_.monitors().isEmpty()); }
  }

  // The processor time of the listing on this thread, which wall time under
  // a loaded machine does not show.
  void runningProgramsProcessorTime() {
    constexpr int calls = 500;
    const double before = processorTime();
    for (int i = 0; i < calls; ++i) QCOMPARE(workspace_.runningApplications().size(), 3);
    qInfo("%.0f µs of processor time per listing", (processorTime() - before) / calls);
  }

  void runningProgramsWithFortyWindows() {
    qsizetype count = 0;
    QBENCHMARK { count = workspace_.runningApplications().size(); }
    QCOMPARE(count, 3);
  }

  // From one seat to another and back: the request, and the window
  // manager's answer awaited.
  void setFrame() {
    const QRect seats[] = {QRect(0, 28, 640, 772), QRect(640, 28, 640, 772)};
    int i = 0;
    QBENCHMARK { QVERIFY(probe::placed(control_, front_->window(), seats[i++ % 2])); }
  }

  // Ten placements, from one seat to the other and back, each until the
  // window manager has answered, with the main thread's turns measured as
  // the program's watch measures them (bench/placement-turns.sh).
  void longestTurnOfPlacements_data() {
    QTest::addColumn<QStringList>("hints");
    QTest::newRow("takes any size") << QStringList{};
    QTest::newRow("fixed size") << QStringList{"--fixed-size"};
    QTest::newRow("grows in steps") << QStringList{"--increments", "7,13"};
  }
  void longestTurnOfPlacements() {
    QFETCH(QStringList, hints);
    ProbeProgram probe(QStringList{"--class", "placed,Placed", "--geometry", "300x200+400+300"} + hints);
    QVERIFY(probe.ready());
    const QRect seats[] = {QRect(0, 28, 640, 772), QRect(640, 28, 640, 772)};
    TurnWatch watch(50);
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < 10; ++i) QVERIFY(probe::placed(control_, probe.window(), seats[i % 2]));
    qInfo("%s: %s; %.0f ms a placement until answered", QTest::currentDataTag(), qPrintable(watch.summary()),
          wall.elapsed() / 10.0);
  }

  // A 256-pixel icon file drawn at 36 pixels, as a card asks for it.
  void iconDrawnAgain() {
    QTemporaryDir folder;
    QImage picture(256, 256, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(folder.filePath("bench.png")));
    QFile entry(folder.filePath("bench.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nName=Bench\nIcon=" + QFile::encodeName(folder.filePath("bench.png")) + "\n");
    entry.close();
    DesktopEntries entries({folder.path()});
    ThemeAppIcons icons(entries);
    QBENCHMARK { QVERIFY(!icons.icon("bench", QSize(36, 36)).isNull()); }
  }
};

QTEST_MAIN(BenchWindowLayer)
#include "bench_windowlayer.moc"

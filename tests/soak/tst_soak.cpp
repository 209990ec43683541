// All ten spices steeping for a day on the manual clock, with every fake
// changing things as often as the spices look: nothing may pile up.
#include "kit/Stall.h"
#include "kit/testing/FakeEnvironment.h"
#include "kit/testing/ManualClock.h"
#include "kit/testing/MemoryDefaults.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeMonitors.h"
#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeStatusBar.h"
#include "platform/fake/FakeWindowControl.h"
#include "platform/fake/FakeWindowTrust.h"
#include "platform/fake/FakeWorkspace.h"
#include "spices/Brumel/BrumelSpice.h"
#include "spices/Crimble/CrimbleSpice.h"
#include "spices/Crimble/ShelfDrop.h"
#include "spices/Crimble/testing/FakePanelHost.h"
#include "spices/Drummet/DrummetSpice.h"
#include "spices/Drummet/testing/FakeScanSource.h"
#include "spices/Hesk/HeskSpice.h"
#include "spices/Hesk/testing/FakeBatterySource.h"
#include "spices/Lumbra/LumbraSpice.h"
#include "spices/Lumbra/testing/FakeCaptureTool.h"
#include "spices/Lumbra/testing/FakeRecogniser.h"
#include "spices/Lumbra/testing/FakeSavePanel.h"
#include "spices/Nerrin/NerrinSpice.h"
#include "spices/Nerrin/testing/RecordingAlert.h"
#include "spices/Ostrel/OstrelSpice.h"
#include "spices/Pellow/PellowSpice.h"
#include "spices/Pellow/tests/ProcFixture.h"
#include "spices/Vantor/VantorSpice.h"
#include "spices/Zandor/ZandorSpice.h"
#include "spices/Zandor/testing/FakeAudioObjects.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define ORVIK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVIK_ASAN 1
#endif
#endif

namespace {

constexpr auto poll = seconds(0.5);  // the shortest interval of any spice's timer
constexpr int pollsPerMinute = 120;
constexpr int minutesPerHour = 60;
constexpr quint32 speakers = 10, headset = 11, microphone = 12;
constexpr int findingsPerScan = 30;
constexpr int scansPerDay = 24 * 6;

RunningApp program(int n) {
  RunningApp app{QStringLiteral("org.example.App%1").arg(n), QStringLiteral("App %1").arg(n), 2000 + n};
  app.regular = true;
  app.active = true;
  return app;
}

Monitor display() {
  Monitor m;
  m.name = QStringLiteral("Main");
  m.frame = QRect(0, 0, 1440, 900);
  m.visibleFrame = QRect(0, 25, 1440, 875);
  m.isMain = true;
  return m;
}

// The whole line-up, as the shell's blend adds it, each on its fakes.
struct Day {
  ManualClock clock;
  MemoryDefaults defaults;
  FakeEnvironment environment;
  FakeStatusBar bar;
  FakePasteboard board;
  FakeWorkspace workspace;
  FakeFiles files;
  FakeWindowTrust trust{WindowTrust::Denial::None};
  FakeWindowControl windows;
  FakeMonitors monitors;
  ProcFixture proc;
  Context context{&clock, &defaults, &environment, {}};

  FakeBatterySource* battery = nullptr;
  std::shared_ptr<FakeScanSource> scans = std::make_shared<FakeScanSource>();
  FakeCaptureTool* tool = nullptr;
  FakeRecogniser* recogniser = nullptr;
  FakeAudioObjects* audio = nullptr;
  std::unique_ptr<Stall> stall;

  VantorSpice* vantor = nullptr;
  BrumelSpice* brumel = nullptr;
  OstrelSpice* ostrel = nullptr;
  PellowSpice* pellow = nullptr;
  HeskSpice* hesk = nullptr;
  DrummetSpice* drummet = nullptr;
  LumbraSpice* lumbra = nullptr;
  NerrinSpice* nerrin = nullptr;
  ZandorSpice* zandor = nullptr;
  CrimbleSpice* crimble = nullptr;

  // What every scan of the day finds, made up front: the fake keeps each
  // run's script, and findings made at the scan would grow the heap for it.
  const QList<QList<Finding>> scanResults = [] {
    QList<QList<Finding>> results;
    for (int scan = 0; scan <= scansPerDay; ++scan) {
      QList<Finding> found;
      for (int i = 0; i < findingsPerScan; ++i) {
        found << Finding(Finding::Kind(i % 3),
                         Files::Item{"/home/tea/" + QByteArray::number(scan) + '/' + QByteArray::number(i), "/home/tea"},
                         qint64(i + 1) * 1000000, QStringLiteral("why"));
      }
      results << found;
    }
    return results;
  }();
  int scansDone = 0;
  std::optional<WindowControl::WindowId> window;
  qint64 copies = 0;
  int drops = 0;

  Day() {
    context.desktop = Desktop{&bar, &trust, &board, &workspace, &files, &windows, &monitors, nullptr};
    monitors.setMonitors({display()});
    workspace.setRunning({program(1), program(2), program(3)});

    auto batterySource = std::make_unique<FakeBatterySource>();
    battery = batterySource.get();
    charge(0);
    auto objects = std::make_unique<FakeAudioObjects>();
    audio = objects.get();
    audio->addDevice(speakers, QStringLiteral("Speakers"), fourCC("bltn"), 2, 0);
    audio->addDevice(headset, QStringLiteral("Headset"), fourCC("usb "), 2, 1);
    audio->addDevice(microphone, QStringLiteral("Microphone"), fourCC("bltn"), 0, 1);
    audio->setDefault(false, speakers);
    audio->setDefault(true, microphone);
    tool = new FakeCaptureTool;
    recogniser = new FakeRecogniser;

    stall = std::make_unique<Stall>(context);
    stall->add(vantor = new VantorSpice(context));
    stall->add(brumel = new BrumelSpice(context));
    stall->add(ostrel = new OstrelSpice(context));
    stall->add(pellow = new PellowSpice(context, std::make_unique<VitalsReader>(proc.root(), proc.physicalMemory())));
    stall->add(hesk = new HeskSpice(context, std::move(batterySource)));
    stall->add(drummet = new DrummetSpice(context, std::make_unique<SharedScanSource>(scans)));
    stall->add(lumbra = new LumbraSpice(context, std::unique_ptr<CaptureTool>(tool),
                                        std::unique_ptr<Recogniser>(recogniser), std::make_unique<FakeSavePanel>()));
    stall->add(nerrin = new NerrinSpice(context, std::make_unique<RecordingAlert>()));
    stall->add(zandor = new ZandorSpice(context, std::move(objects)));
    stall->add(crimble = new CrimbleSpice(context, std::make_unique<FakePanelHost>()));
    for (Spice* spice : stall->spices()) {
      if (!spice->isEnabled()) stall->setEnabled(true, spice);
    }
    nerrin->block({program(2).identifier, program(2).name});
    nerrin->block({program(3).identifier, program(3).name});
    nerrin->setPlannedMinutes(25);
  }
  ~Day() {
    stall->restAll();
    settle();
  }

  void charge(int n) {
    Charge c;
    c.percent = (n % 100) / 100.0;
    c.isCharging = n % 200 >= 100;
    c.designCapacity = 5000;
    c.maxCapacity = 4600;
    c.minutesRemaining = 30 + n % 90;
    battery->script(c);
  }

  // What each poll brings: a copy; and on the slower spices' beats, a new
  // program in front, a device change, a battery change, a shot, a drop ...
  void step(qint64 n) {
    board.copyText(QStringLiteral("copied text %1").arg(++copies, 10, 10, QLatin1Char('0')));
    if (n % 4 == 0) changeWindows(n / 4);
    if (n % 4 == 0) changeDevices(n / 4);
    if (n % 20 == 0) {
      const ProcFixture::Cpu cpu{quint64(100 + n), 10, quint64(50 + n / 2), quint64(1000 + n * 3)};
      proc.writeStat(cpu);
    }
    if (n % 60 == 0) charge(int(n / 60));
    if (n % pollsPerMinute == 0) everyMinute(n / pollsPerMinute);
    clock.advance(poll);
  }

  void changeWindows(qint64 n) {
    const RunningApp front = program(int(n % 7) + 4);
    if (window) windows.removeWindow(*window);
    window = windows.addWindow({front, QStringLiteral("Document %1").arg(n % 7), QRect(100, 100, 600, 400), {}, false});
    windows.setFocused(window);
    workspace.setFrontmost(front);
  }

  void changeDevices(qint64 n) {
    audio->setDefault(false, n % 2 ? headset : speakers);
    audio->setDefault(true, n % 3 ? microphone : headset);
    audio->setBufferList(headset, AudioProperty::input, 1, {quint32(n % 2)});
    audio->property(n % 2 ? headset : speakers, AudioAddress::output(AudioProperty::volume)).bytes =
        audioBytes(float(n % 100) / 100);
  }

  void everyMinute(qint64 minute) {
    // A shot, read by the recogniser.
    lumbra->captureScreen();
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(int(minute % 360), 200, 200));
    tool->finish(int(tool->pending().size()) - 1, picture);
    for (const QUuid& id : QList<QUuid>(recogniser->pending())) {
      recogniser->answer(id, {QStringLiteral("line of shot %1").arg(minute)});
    }
    // The window in front set down in a seat.
    ostrel->place(Seat::allCases()[minute % Seat::allCases().size()]);
    // Two files dropped on the shelf.
    QMimeData drop;
    drop.setData(QLatin1String(ShelfDrop::uriList),
                 QStringLiteral("file:///tmp/soak/%1.txt\r\nfile:///tmp/soak/%2.txt\r\n")
                     .arg(drops + 1)
                     .arg(drops + 2)
                     .toUtf8());
    drops += 2;
    crimble->stage(ShelfDrop::localFiles(drop));
    // The menu bar's hidden icons shown; they hide again by themselves.
    vantor->reveal();
    // A blocked program comes back; the session puts it away again.
    QList<RunningApp> running = workspace.runningApplications();
    running[minute % 2 + 1].hidden = false;
    workspace.setRunning(running);
    if (!nerrin->session()) nerrin->start();
    if (minute % 10 == 0) scanStorage();
    settle();
  }

  // A scan of the home folder, and every other finding to the Trash.
  void scanStorage() {
    const int run = scans->started();
    scans->script(scanResults[scansDone++]);
    drummet->scan();
    scans->finish(run);
    QVERIFY(QTest::qWaitFor([this] { return !drummet->isScanning(); }));
    for (qsizetype i = 0; i < drummet->findings().size(); i += 2) drummet->toggle(drummet->findings()[i]);
    drummet->clear();
    files.finish();
  }

  // Lets work posted back to the main thread arrive, and deferred deletes happen.
  static void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  int objects() const {
    int count = 0;
    const QList<const QObject*> roots{stall.get(), &bar, &board, &workspace, &files, &windows, &monitors, &trust,
                                      tool, recogniser, audio};
    for (const QObject* root : roots) count += 1 + int(root->findChildren<QObject*>().size());
    return count;
  }
};

struct Figures {
  qint64 heap = 0;
  int objects = 0;
  int timers = 0;
};

Figures measure(const Day& day) {
  Day::settle();
  return {qint64(mallinfo2().uordblks), day.objects(), day.clock.pending()};
}

}  // namespace

class TestSoak : public QObject {
  Q_OBJECT
 private slots:
  void aDayAtTheBusiestEndsAtEveryCapWithNothingGrown() {
    QElapsedTimer running;
    running.start();
    Day day;
    qint64 n = 0;
    const auto hours = [&](int count) {
      for (qint64 end = n + qint64(count) * minutesPerHour * pollsPerMinute; n < end; ++n) day.step(n);
    };
    hours(1);
    QVERIFY(!QTest::currentTestFailed());
    const Figures first = measure(day);
    hours(23);
    QVERIFY(!QTest::currentTestFailed());
    const Figures last = measure(day);
    qInfo("soak: %lld copies, %d drops; heap %lld B at hour 1, %lld B at hour 24; objects %d / %d; timers %d / %d; "
          "%lld ms of real time",
          day.copies, day.drops, first.heap, last.heap, first.objects, last.objects, first.timers, last.timers,
          running.elapsed());

    QCOMPARE(day.brumel->itemCount(), BrumelSpice::capacity());
    QCOMPARE(day.ostrel->placements().size(), OstrelSpice::recentLength);
    QCOMPARE(day.pellow->history().size(), PellowSpice::historyLength);
    QCOMPARE(day.hesk->history().size(), HeskSpice::historyLength);
    QCOMPARE(day.lumbra->captureCount(), LumbraSpice::capacity);
    QCOMPARE(day.crimble->count(), CrimbleSpice::capacity);
    QCOMPARE(day.drummet->findings().size(), findingsPerScan / 2);
    QCOMPARE(day.nerrin->blocked().size(), 2);
    QCOMPARE(day.zandor->outputs().size(), 2);
    QVERIFY(day.recogniser->pending().isEmpty());
    QVERIFY(day.tool->pending().isEmpty());

    QCOMPARE(last.timers, first.timers);
    QCOMPARE(last.objects, first.objects);
#ifndef ORVIK_ASAN
    QVERIFY2(std::abs(last.heap - first.heap) <= 1024 * 1024,
             qPrintable(QStringLiteral("heap in use went from %1 to %2 bytes").arg(first.heap).arg(last.heap)));
#endif
  }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"

// Shot to text, in this process beside the tesseract command, on the same
// rendered pictures in one run: the time each takes (medians of interleaved
// rounds) and its word errors against the text that was drawn. Ours is the
// recogniser the spice uses, which reads a shot that waits alone on both its
// threads; "alone" is one engine on one thread, as a shot is read while the
// other thread is busy; "cmd1" the command kept to one thread. Also what the
// warm-up costs, and what going away costs while shots are being read.
//   bench_lumbra_recognition [rounds] [--show]   (bench/lumbra-recognition.sh runs it)
// --show also prints what each read the first time.
#include "spices/Lumbra/linux/TesseractRecogniser.h"
#include "spices/Lumbra/linux/TextEngine.h"
#include "spices/Lumbra/testing/TextPicture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <omp.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace {

struct Sample {
  QString name;
  QImage picture;
  QStringList text;  // every line drawn
  QString file;
};

const QStringList prose{
    "Orvik keeps ten small tools in one tray icon, and each of them costs",
    "nothing while it rests. The screenshot tool reads the words out of",
    "every shot, so the text can be copied as well as the picture.",
    "Saved shots are written as PNG files where you choose; nothing else",
    "is kept after the program quits, not even the last twenty shots.",
    "Version 0.1.0 was built on 14 March with Qt 6.4.2 and Tesseract 5.3.",
    "Press Escape to cancel a selection, or drag across the region you want.",
    "The recogniser runs on two threads below the user interface, at most.",
    "Results come back by their id, so the order they finish in is no matter.",
    "A window is chosen with one click; the whole screen needs no click at all.",
    "Memory use stays flat: the oldest shot goes when the twenty-first arrives.",
    "Light text on a dark panel is read at twice its size, in shades of grey.",
};

Sample region() {
  const QStringList lines = prose.mid(0, 5);
  return {"region 600x190", textPicture(lines, {600, 190}, QColor(0x202020), QColor(0xF6F6F6), 14), lines, {}};
}

// A desktop: a menu bar, a dark sidebar, a page of prose and a status line.
Sample screen() {
  QImage picture(1280, 800, QImage::Format_RGB32);
  picture.fill(QColor(0xFFFFFF));
  const QStringList menu{"File   Edit   View   Window   Help"};
  const QStringList sidebar{"Documents", "Downloads", "Music", "Pictures", "Projects", "Shared folders", "Trash"};
  const QStringList status{"12 items, 3 selected, 41.2 GB free"};
  paintText(picture, {0, 0, 1280, 44}, menu, QColor(0xE8E8E8), QColor(0x303030), 13);
  paintText(picture, {0, 44, 260, 716}, sidebar, QColor(0xDDDDDD), QColor(0x2B2B2B), 14);
  paintText(picture, {260, 44, 1020, 716}, prose, QColor(0x111111), QColor(0xFFFFFF), 15);
  paintText(picture, {0, 760, 1280, 40}, status, QColor(0x444444), QColor(0xE4E4E4), 12);
  return {"full screen 1280x800", picture, menu + sidebar + prose + status, {}};
}

QStringList words(const QString& text) {
  return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Words missed and words made up, whichever is more (a wrong word counts
// once), in any order: the two may read the blocks in different orders.
int wordErrors(const QStringList& drawn, const QString& read) {
  QHash<QString, int> count;
  for (const QString& w : words(drawn.join(u' '))) ++count[w];
  int extra = 0;
  for (const QString& w : words(read)) {
    if (count.value(w) > 0) {
      --count[w];
    } else {
      ++extra;
    }
  }
  int missed = 0;
  for (int left : std::as_const(count)) missed += left;
  return std::max(missed, extra);
}

double median(QList<double> values) {
  std::sort(values.begin(), values.end());
  return values.isEmpty() ? 0 : values[values.size() / 2];
}

double cpuMs(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

long residentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return 0;
}

// From the file to the lines, through the recogniser the spice uses.
QString inProcess(TesseractRecogniser& recogniser, const QString& file, double* cpu) {
  QSignalSpy spy(&recogniser, &Recogniser::recognised);
  const double before = cpuMs(RUSAGE_SELF);
  recogniser.recognise(QUuid::createUuid(), QImageReader(file).read());
  spy.wait(120000);
  *cpu = cpuMs(RUSAGE_SELF) - before;
  return spy.isEmpty() ? QString() : spy.first()[1].toStringList().join(u'\n');
}

// From the file to the lines on one engine, on a thread kept to itself as the
// recogniser's readers are.
QString alone(TextEngine& engine, const QString& file) {
  QString text;
  std::thread([&] {
    omp_set_num_threads(1);
    omp_set_max_active_levels(0);
    text = engine.read(QImageReader(file).read()).join(u'\n');
  }).join();
  return text;
}

// The command as a user runs it, or (`oneThread`) kept to one thread as we are.
QString command(const QString& file, bool oneThread, double* cpu) {
  QProcess tesseract;
  tesseract.setStandardErrorFile(QProcess::nullDevice());
  if (oneThread) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    tesseract.setProcessEnvironment(env);
  }
  const double before = cpuMs(RUSAGE_CHILDREN);
  tesseract.start(QStringLiteral("tesseract"), {file, QStringLiteral("stdout")});
  tesseract.waitForFinished(120000);
  *cpu = cpuMs(RUSAGE_CHILDREN) - before;
  return QString::fromUtf8(tesseract.readAllStandardOutput());
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const bool show = args.contains(QStringLiteral("--show"));
  const int rounds = args.isEmpty() || args.first().startsWith(u'-') ? 7 : std::max(1, args.first().toInt());
  QTemporaryDir dir;
  QList<Sample> samples{region(), screen()};
  for (Sample& s : samples) {
    s.file = dir.filePath(s.name.section(u' ', 0, 0) + QStringLiteral(".png"));
    s.picture.save(s.file, "PNG");
  }

  TesseractRecogniser recogniser(QStringLiteral(ORVIK_RECOGNISER));
  const long start = residentKb();
  {
    const long before = start;
    QElapsedTimer timer;
    timer.start();
    recogniser.warmUp();
    // An empty shot queued behind the warm-up tells when it is done.
    QSignalSpy spy(&recogniser, &Recogniser::recognised);
    recogniser.recognise(QUuid::createUuid(), QImage());
    spy.wait(120000);
    std::printf("warm-up: %lld ms, resident memory +%ld kB\n", static_cast<long long>(timer.elapsed()),
                residentKb() - before);
  }

  const std::unique_ptr<TextEngine> engine = TextEngine::load();
  std::printf("%-22s %8s %8s %8s %6s %8s %8s %8s %8s %8s\n", "picture", "ours ms", "alone ms", "cmd ms", "ratio",
              "cmd1 ms", "ours cpu", "cmd cpu", "ours err", "cmd err");
  for (const Sample& s : samples) {
    QList<double> ours, lone, theirs, single, oursCpu, theirsCpu;
    int oursErrors = 0, theirsErrors = 0;
    for (int round = 0; round < rounds; ++round) {
      QElapsedTimer timer;
      double cpu = 0;
      timer.start();
      const QString a = inProcess(recogniser, s.file, &cpu);
      ours << timer.nsecsElapsed() / 1e6;
      oursCpu << cpu;
      timer.restart();
      const QString c = alone(*engine, s.file);
      lone << timer.nsecsElapsed() / 1e6;
      timer.restart();
      const QString b = command(s.file, false, &cpu);
      theirs << timer.nsecsElapsed() / 1e6;
      theirsCpu << cpu;
      timer.restart();
      command(s.file, true, &cpu);
      single << timer.nsecsElapsed() / 1e6;
      oursErrors = std::max({oursErrors, wordErrors(s.text, a), wordErrors(s.text, c)});
      theirsErrors = std::max(theirsErrors, wordErrors(s.text, b));
      if (round == 0 && show) {
        std::printf("--- ours\n%s\n--- command\n%s\n", qPrintable(a), qPrintable(b));
      }
    }
    std::printf("%-22s %8.0f %8.0f %8.0f %6.2f %8.0f %8.0f %8.0f %8d %8d\n", qPrintable(s.name), median(ours),
                median(lone), median(theirs), median(ours) / median(theirs), median(single), median(oursCpu),
                median(theirsCpu), oursErrors, theirsErrors);
  }

  std::printf("resident memory after the rounds, three engines loaded (the recogniser's two and one alone): +%ld kB\n",
              residentKb() - start);

  // Going away while full screens are being read: the destructor waits for
  // its readers to stop (what an exit waits for).
  {
    auto busy = std::make_unique<TesseractRecogniser>(QStringLiteral(ORVIK_RECOGNISER));
    for (int i = 0; i < 4; ++i) busy->recognise(QUuid::createUuid(), samples.last().picture);
    QTest::qWait(300);
    QElapsedTimer timer;
    timer.start();
    busy.reset();
    std::printf("gone while reading: the readers stopped after %.2f ms\n", timer.nsecsElapsed() / 1e6);
  }
  return 0;
}

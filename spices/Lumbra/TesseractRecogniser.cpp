#include "spices/Lumbra/TesseractRecogniser.h"

#include "spices/Lumbra/Handback.h"
#include "spices/Lumbra/TextEngine.h"

#include <QThreadPool>

#include <omp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <vector>

// A recogniser's engines not in use right now, and its signal to give up;
// shared with its jobs, which may outlive it.
struct TesseractRecogniser::Engines {
  QMutex mutex;
  std::vector<std::unique_ptr<TextEngine>> idle;
  std::atomic<bool> cancelled{false};

  std::unique_ptr<TextEngine> take() {
    {
      QMutexLocker lock(&mutex);
      if (!idle.empty()) {
        auto engine = std::move(idle.back());
        idle.pop_back();
        return engine;
      }
    }
    return TextEngine::load();
  }
  void give(std::unique_ptr<TextEngine> engine) {
    if (!engine) return;
    QMutexLocker lock(&mutex);
    idle.push_back(std::move(engine));
  }
};

namespace {

// The readers' threads, outliving every recogniser: a job still running when
// its recogniser goes ends on its own, and at exit the pool waits for it
// before Tesseract itself is unloaded.
QThreadPool& readers() {
  struct Pool : QThreadPool {
    Pool() { setMaxThreadCount(TesseractRecogniser::concurrency); }
  };
  static Pool pool;
  return pool;
}

// Run on the readers' threads at the start of every job.
void settleThread() {
  // Linux gives every thread its own nice value; once raised it cannot be
  // lowered again, so it is raised once.
  thread_local bool lowered = false;
  if (!lowered) {
    lowered = true;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), getpriority(PRIO_PROCESS, 0) + TesseractRecogniser::niceness);
  }
  // One thread per shot. OMP_THREAD_LIMIT is read only when the library
  // loads, and Tesseract asks for four threads by name in its LSTM loops,
  // which overrides omp_set_num_threads: only no nesting level keeps them out.
  omp_set_num_threads(1);
  omp_set_max_active_levels(0);
}

}  // namespace

TesseractRecogniser::TesseractRecogniser(QObject* parent)
    : Recogniser(parent), engines_(std::make_shared<Engines>()), handback_(Handback::to(this)) {}

TesseractRecogniser::~TesseractRecogniser() {
  engines_->cancelled = true;
  handback_->close();
}

void TesseractRecogniser::warmUp() {
  if (std::exchange(warming_, true)) return;
  // Behind any shot already waiting.
  readers().start(
      [engines = engines_] {
        if (engines->cancelled) return;
        settleThread();
        engines->give(engines->take());
      },
      -1);
}

void TesseractRecogniser::recognise(const QUuid& id, const QImage& image) {
  readers().start([engines = engines_, handback = handback_, self = this, id, image] {
    if (engines->cancelled) return;
    settleThread();
    QStringList lines;
    if (auto engine = engines->take()) {
      // Loading takes a while and cannot be cut short: look again after it.
      if (!engines->cancelled) lines = engine->read(image, &engines->cancelled);
      engines->give(std::move(engine));
    }
    if (engines->cancelled) return;
    // `self` is used only on its own thread, and only while it is there.
    handback->post([self, id, lines] { emit self->recognised(id, lines); });
  });
}

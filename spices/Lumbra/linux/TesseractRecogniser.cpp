#include "spices/Lumbra/linux/TesseractRecogniser.h"

#include "kit/Workers.h"
#include "spices/Lumbra/linux/TextEngine.h"

#include <QWaitCondition>

#include <leptonica/allheaders.h>
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <numeric>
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

// One shot's lines, read by every engine that is free: each line by one of
// them, the texts kept in the lines' order. A full screen is mostly the
// reading of its lines, so a shot that waits alone is read on both threads.
class SharedShot {
 public:
  explicit SharedShot(std::vector<PixPicture> lines)
      : lines_(std::move(lines)), texts_(lines_.size()), order_(lines_.size()) {
    // The widest first, so that the engines finish together: a line takes
    // about as long as it is wide.
    std::iota(order_.begin(), order_.end(), size_t(0));
    std::stable_sort(order_.begin(), order_.end(), [this](size_t a, size_t b) {
      return pixGetWidth(lines_[a].get()) > pixGetWidth(lines_[b].get());
    });
  }

  bool allTaken() const { return next_.load() >= lines_.size(); }

  // Reads lines not taken yet, until none is left.
  void readWith(TextEngine& engine, const std::atomic<bool>* cancel) {
    for (size_t taken; (taken = next_.fetch_add(1)) < lines_.size();) {
      const size_t i = order_[taken];
      if (!cancel->load()) texts_[i] = engine.readLine(lines_[i].get(), cancel);
      QMutexLocker lock(&mutex_);
      if (++done_ == lines_.size()) allRead_.wakeAll();
    }
  }

  // Once the lines that others took are read too: the texts, in order.
  QStringList texts() {
    QMutexLocker lock(&mutex_);
    while (done_ < lines_.size()) allRead_.wait(&mutex_);
    QStringList out;
    for (const auto& text : texts_) {
      if (text) out << *text;
    }
    return out;
  }

 private:
  const std::vector<PixPicture> lines_;
  std::vector<std::optional<QString>> texts_;
  std::vector<size_t> order_;
  std::atomic<size_t> next_{0};
  QMutex mutex_;
  QWaitCondition allRead_;
  size_t done_ = 0;
};

// Run on the readers' threads at the start of every job.
void settleThread() {
  // One thread per shot. OMP_THREAD_LIMIT is read only when the library
  // loads, and Tesseract asks for four threads by name in its LSTM loops,
  // which overrides omp_set_num_threads: only no nesting level keeps them out.
  omp_set_num_threads(1);
  omp_set_max_active_levels(0);
}

}  // namespace

TesseractRecogniser::TesseractRecogniser(std::stop_token quit, QObject* parent)
    : Recogniser(parent),
      engines_(std::make_shared<Engines>()),
      handback_(Handback::to(this)),
      readers_(concurrency, std::move(quit), niceness) {}

TesseractRecogniser::~TesseractRecogniser() { handback_->close(); }

namespace {

// Tesseract gives up at a flag it looks at between words: the flag follows the
// readers' stop, which fires as the recogniser goes or the program quits.
struct StopReading {
  std::stop_callback<std::function<void()>> onStop;
  StopReading(const std::stop_token& stop, std::atomic<bool>& cancelled)
      : onStop(stop, std::function<void()>([&cancelled] { cancelled = true; })) {}
};

}  // namespace

void TesseractRecogniser::warmUp() {
  if (std::exchange(warming_, true)) return;
  readers_.run([engines = engines_](std::stop_token stop) {
    const StopReading stopping(stop, engines->cancelled);
    if (engines->cancelled) return;
    settleThread();
    engines->give(engines->take());
  });
}

void TesseractRecogniser::recognise(const QUuid& id, const QImage& image) {
  readers_.run([engines = engines_, handback = handback_, readers = &readers_, self = this, id,
                image](std::stop_token stop) {
    const StopReading stopping(stop, engines->cancelled);
    if (engines->cancelled) return;
    settleThread();
    QStringList lines;
    if (auto engine = engines->take()) {
      // Loading takes a while and cannot be cut short: look again after it.
      if (!engines->cancelled) {
        auto shot = std::make_shared<SharedShot>(engine->findLines(image));
        // A reader that comes free while the lines are being read joins in;
        // one that comes later, or after other shots, finds nothing left.
        // The pool outlives every job it runs, this one too.
        if (!shot->allTaken()) {
          readers->run([engines, shot](std::stop_token helperStop) {
            const StopReading helperStopping(helperStop, engines->cancelled);
            if (engines->cancelled || shot->allTaken()) return;
            settleThread();
            if (auto helper = engines->take()) {
              shot->readWith(*helper, &engines->cancelled);
              engines->give(std::move(helper));
            }
          });
        }
        shot->readWith(*engine, &engines->cancelled);
        lines = shot->texts();
      }
      engines->give(std::move(engine));
    }
    if (engines->cancelled) return;
    // `self` is used only on its own thread, and only while it is there.
    handback->post([self, id, lines] { emit self->recognised(id, lines); });
  });
}

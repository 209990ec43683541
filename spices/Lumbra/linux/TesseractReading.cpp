// The text recogniser's module: Tesseract's engines behind TextReading.
#include "spices/Lumbra/linux/TextEngine.h"
#include "spices/Lumbra/linux/TextReading.h"

#include <QMutex>
#include <QWaitCondition>

#include <leptonica/allheaders.h>

#include <algorithm>
#include <dlfcn.h>
#include <malloc.h>
#include <memory>
#include <numeric>
#include <vector>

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
  void readWith(TextEngine& engine, const std::atomic<bool>& cancel) {
    for (size_t taken; (taken = next_.fetch_add(1)) < lines_.size();) {
      const size_t i = order_[taken];
      if (!cancel.load()) texts_[i] = engine.readLine(lines_[i].get(), &cancel);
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

struct OpenMpLimits {
  void (*setNumThreads)(int) = nullptr;
  void (*setMaxActiveLevels)(int) = nullptr;

  // Already mapped with Tesseract; none where it was built without OpenMP.
  static OpenMpLimits ofTesseractsRuntime() {
    OpenMpLimits limits;
    void* runtime = dlopen("libgomp.so.1", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!runtime) return limits;
    limits.setNumThreads = reinterpret_cast<void (*)(int)>(dlsym(runtime, "omp_set_num_threads"));
    limits.setMaxActiveLevels = reinterpret_cast<void (*)(int)>(dlsym(runtime, "omp_set_max_active_levels"));
    return limits;  // the handle stays: the runtime is Tesseract's, mapped as long as the module is
  }
};

// Engines not in use right now, kept for the next shot.
class TesseractReading final : public TextReading {
 public:
  void settleThread() override {
    // One thread per shot. OMP_THREAD_LIMIT is read only when the library
    // loads, and Tesseract asks for four threads by name in its LSTM loops,
    // which overrides omp_set_num_threads: only no nesting level keeps them out.
    // The calls go to the OpenMP runtime Tesseract itself links (GCC's, on
    // Debian), whichever the module was built with: a compiler's own runtime
    // beside it would keep its limits to itself.
    static const OpenMpLimits limits = OpenMpLimits::ofTesseractsRuntime();
    if (limits.setNumThreads) limits.setNumThreads(1);
    if (limits.setMaxActiveLevels) limits.setMaxActiveLevels(0);
  }

  void warmUp() override {
    give(take());
    // Loading a model frees far more than it keeps (0.4 MB here), and the
    // thread's heap would hold that for a shot that may never come.
    malloc_trim(0);
  }

  QStringList read(const QImage& image, const std::atomic<bool>& cancel, const Share& share) override {
    auto engine = take();
    if (!engine) return {};
    QStringList lines;
    // Loading takes a while and cannot be cut short: look again after it.
    if (!cancel) {
      auto shot = std::make_shared<SharedShot>(engine->findLines(image));
      // A reader that comes free while the lines are being read joins in;
      // one that comes later, or after other shots, finds nothing left.
      if (!shot->allTaken()) {
        share([this, shot, cancelled = &cancel] {
          if (*cancelled || shot->allTaken()) return;
          if (auto helper = take()) {
            shot->readWith(*helper, *cancelled);
            give(std::move(helper));
          }
        });
      }
      shot->readWith(*engine, cancel);
      lines = shot->texts();
    }
    give(std::move(engine));
    return lines;
  }

 private:
  std::unique_ptr<TextEngine> take() {
    {
      QMutexLocker lock(&mutex_);
      if (!idle_.empty()) {
        auto engine = std::move(idle_.back());
        idle_.pop_back();
        return engine;
      }
    }
    return TextEngine::load();
  }
  void give(std::unique_ptr<TextEngine> engine) {
    if (!engine) return;
    QMutexLocker lock(&mutex_);
    idle_.push_back(std::move(engine));
  }

  QMutex mutex_;
  std::vector<std::unique_ptr<TextEngine>> idle_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) TextReading* orvik_make_text_reading() {
  return new TesseractReading;
}

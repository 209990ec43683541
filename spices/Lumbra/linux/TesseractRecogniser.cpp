#include "spices/Lumbra/linux/TesseractRecogniser.h"

#include "kit/ProgramModule.h"
#include "kit/Workers.h"
#include "spices/Lumbra/linux/TextReading.h"

#include <atomic>
#include <functional>
#include <mutex>

// What the recogniser shares with its jobs, which may outlive it.
struct TesseractRecogniser::Shared {
  QString module;
  std::shared_ptr<Handback> handback;
  std::atomic<bool> cancelled{false};
  std::once_flag loading;
  std::unique_ptr<TextReading> reading;

  // The module's reading, loaded by the first job to ask; null when the
  // module cannot be loaded, which that job says.
  TextReading* ready(TesseractRecogniser* self) {
    std::call_once(loading, [&] {
      // Tesseract and the forty libraries under it: tens of milliseconds.
      const ProgramModule::Loaded loaded = ProgramModule::load(module, makeTextReadingSymbol);
      if (loaded.entry) {
        reading.reset(reinterpret_cast<MakeTextReading>(loaded.entry)());
      } else {
        handback->post([self, error = loaded.error] { emit self->unavailable(error); });
      }
    });
    if (reading) reading->settleThread();
    return reading.get();
  }
};

namespace {

// Tesseract gives up at a flag it looks at between words: the flag follows the
// readers' stop, which fires as the recogniser goes or the program quits.
struct StopReading {
  std::stop_callback<std::function<void()>> onStop;
  StopReading(const std::stop_token& stop, std::atomic<bool>& cancelled)
      : onStop(stop, std::function<void()>([&cancelled] { cancelled = true; })) {}
};

}  // namespace

TesseractRecogniser::TesseractRecogniser(QString module, std::stop_token quit, QObject* parent)
    : Recogniser(parent), shared_(std::make_shared<Shared>()), readers_(concurrency, std::move(quit), niceness) {
  shared_->module = std::move(module);
  shared_->handback = Handback::to(this);
}

TesseractRecogniser::~TesseractRecogniser() { shared_->handback->close(); }

QString TesseractRecogniser::besideProgram() {
  return ProgramModule::besideProgram(ORVIK_RECOGNISER_FROM_PROGRAM);
}

void TesseractRecogniser::warmUp() {
  if (std::exchange(warming_, true)) return;
  readers_.run([shared = shared_, self = this](std::stop_token stop) {
    const StopReading stopping(stop, shared->cancelled);
    if (shared->cancelled) return;
    if (TextReading* reading = shared->ready(self)) reading->warmUp();
  });
}

void TesseractRecogniser::recognise(const QUuid& id, const QImage& image) {
  readers_.run([shared = shared_, readers = &readers_, self = this, id, image](std::stop_token stop) {
    const StopReading stopping(stop, shared->cancelled);
    if (shared->cancelled) return;
    QStringList lines;
    if (TextReading* reading = shared->ready(self)) {
      // The pool outlives every job it runs, this one too; the helper holds
      // `shared`, and with it the reading and the flag it reads.
      lines = reading->read(image, shared->cancelled, [shared, readers](std::function<void()> help) {
        readers->run([shared, help = std::move(help)](std::stop_token helperStop) {
          const StopReading helperStopping(helperStop, shared->cancelled);
          if (shared->cancelled) return;
          shared->reading->settleThread();
          help();
        });
      });
    }
    if (shared->cancelled) return;
    // `self` is used only on its own thread, and only while it is there.
    shared->handback->post([self, id, lines] { emit self->recognised(id, lines); });
  });
}

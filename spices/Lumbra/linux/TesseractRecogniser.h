#pragma once

#include "kit/Workers.h"
#include "spices/Lumbra/Recogniser.h"

#include <memory>
#include <stop_token>

// Tesseract, through the text recogniser's module, on a small pool of threads
// of its own that run below the user interface. The module is loaded by the
// first job (the warm-up, or a shot that comes first), on the pool, once a
// process; a shot taken while it loads waits for it, and a module that cannot
// be loaded is said once by unavailable(). One engine finds a shot's lines;
// every engine free by then reads them with it, so a shot that waits alone is
// read on all the threads. Loaded engines are kept for the next shot. Going
// away, or the program quitting, drops the shots not begun, and a shot being
// read stops at its next word (or after the step it is in); no answer reaches
// a recogniser that has gone.
class TesseractRecogniser final : public Recogniser {
  Q_OBJECT
 public:
  // Threads reading at once; more shots wait their turn.
  static constexpr int concurrency = 2;
  // How much nicer than the rest of the program the readers' threads are.
  static constexpr int niceness = 5;

  // `module` is the path of orvik-recogniser.so.
  explicit TesseractRecogniser(QString module, std::stop_token quit = {}, QObject* parent = nullptr);
  ~TesseractRecogniser() override;

  // Where the running program's own module is: beside it, in the build
  // tree and in an install alike. Never taken from the environment.
  static QString besideProgram();

  void warmUp() override;
  void recognise(const QUuid& id, const QImage& image) override;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  bool warming_ = false;
  // Gone first: waits for the shot being read, which ends at its next word.
  Workers readers_;
};

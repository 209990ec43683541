#pragma once

#include <QImage>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

struct Pix;
namespace tesseract {
class TessBaseAPI;
}

// A leptonica picture, freed with it.
struct PixFree {
  void operator()(Pix* pix) const;
};
using PixPicture = std::unique_ptr<Pix, PixFree>;

// One loaded Tesseract engine (English, the LSTM recogniser, no dictionaries),
// used by one thread at a time.
class TextEngine {
 public:
  // Lines whose confidence (0 to 100) is below this are noise: icons, edges, photos.
  static constexpr float confidenceFloor = 50.0f;

  ~TextEngine();
  // Null when the English model cannot be loaded.
  static std::unique_ptr<TextEngine> load();
  // Loads the English model into `api` the way the engine uses it; false on failure.
  static bool initialise(tesseract::TessBaseAPI& api);

  // The lines of text in `shot`, in reading order, each as read but without
  // its line break; lines under the floor, and lines of no word, are left out.
  // Gives up, answering nothing, soon after `cancel` turns true.
  QStringList read(const QImage& shot, const std::atomic<bool>* cancel = nullptr);

  // The two halves of read(), so that several engines can share one shot:
  // the shot's text lines in reading order, as pictures cut out of the
  // prepared page, found by this engine's layout pass...
  std::vector<PixPicture> findLines(const QImage& shot);
  // ...and one such line read by any engine (which may change the picture):
  // its text, or none when it is under the floor, holds no word, or `cancel`
  // turned true.
  std::optional<QString> readLine(Pix* line, const std::atomic<bool>* cancel = nullptr);

  // What the engine reads: grey, transparent parts as white paper, at twice
  // the size (light text on dark is missed at the screen's own size). Made on
  // the calling thread alone: Qt's own conversion of a large picture would
  // spread over its global pool.
  static PixPicture prepare(const QImage& shot);

 private:
  TextEngine();
  std::unique_ptr<tesseract::TessBaseAPI> api_;
};

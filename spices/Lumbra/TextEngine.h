#pragma once

#include <QImage>
#include <QStringList>


#include <atomic>
#include <memory>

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
  // its line break; lines under the floor, and lines of no word, are left out. Gives up, answering nothing,
  // soon after `cancel` turns true.
  QStringList read(const QImage& shot, const std::atomic<bool>* cancel = nullptr);

  // What the engine reads: grey, transparent parts as white paper, at twice
  // the size (light text on dark is missed at the screen's own size). Made on
  // the calling thread alone: Qt's own conversion of a large picture would
  // spread over its global pool.
  static PixPicture prepare(const QImage& shot);

 private:
  TextEngine();
  std::unique_ptr<tesseract::TessBaseAPI> api_;
};

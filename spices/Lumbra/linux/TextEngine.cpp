#include "spices/Lumbra/linux/TextEngine.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

// Twice a screen's 96 dots per inch, as prepare() enlarges it.
constexpr int pageResolution = 192;
// Around a line cut out of its page, in the page's pixels: what Tesseract
// gives each line it reads within a page.
constexpr int linePadding = 4;

bool cancelled(void* flag, int) { return static_cast<const std::atomic<bool>*>(flag)->load(); }

// The grey of a pixel laid on white paper.
inline int greyOnWhite(QRgb pixel, bool premultiplied) {
  const int a = qAlpha(pixel);
  if (a == 255) return qGray(pixel);
  const auto over = [a, premultiplied](int c) { return premultiplied ? c + 255 - a : (c * a + 255 * (255 - a)) / 255; };
  return qGray(over(qRed(pixel)), over(qGreen(pixel)), over(qBlue(pixel)));
}

// Whether most of a grey picture is darker than middle grey: a line on a
// dark ground, whose text is light.
bool onDarkGround(Pix* grey) {
  const int width = pixGetWidth(grey), height = pixGetHeight(grey), wordsPerLine = pixGetWpl(grey);
  const l_uint32* data = pixGetData(grey);
  qint64 dark = 0;
  for (int y = 0; y < height; ++y) {
    const l_uint32* row = data + static_cast<ptrdiff_t>(y) * wordsPerLine;
    for (int x = 0; x < width; ++x) dark += GET_DATA_BYTE(row, x) < 128;
  }
  return dark * 2 > qint64(width) * height;
}

}  // namespace

TextEngine::TextEngine() : api_(std::make_unique<tesseract::TessBaseAPI>()) {}

TextEngine::~TextEngine() = default;

bool TextEngine::initialise(tesseract::TessBaseAPI& api) {
  // What is on the screen is read as it stands, not corrected towards words
  // the engine knows. The LSTM recogniser loads its word, punctuation and
  // number dictionaries only with lstm_use_matrix; the load_*_dawg switches
  // keep out those of the older engine. Tesseract's messages go nowhere.
  static const std::vector<std::string> names{"lstm_use_matrix",  "load_system_dawg",  "load_freq_dawg",
                                              "load_punc_dawg",   "load_number_dawg",  "load_unambig_dawg",
                                              "load_bigram_dawg", "debug_file"};
  static const std::vector<std::string> values{"0", "0", "0", "0", "0", "0", "0", "/dev/null"};
  static std::once_flag quiet;
  std::call_once(quiet, [] { setMsgSeverity(L_SEVERITY_NONE); });
  if (api.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) != 0) return false;
  // Screens hold columns, panels and sidebars: find the blocks first.
  api.SetPageSegMode(tesseract::PSM_AUTO);
  return true;
}

std::unique_ptr<TextEngine> TextEngine::load() {
  std::unique_ptr<TextEngine> engine(new TextEngine);
  if (!initialise(*engine->api_)) return nullptr;
  return engine;
}

void PixFree::operator()(Pix* pix) const { pixDestroy(&pix); }

PixPicture TextEngine::prepare(const QImage& shot) {
  if (shot.isNull()) return nullptr;
  // Screenshots come as RGB32. Anything else is converted a line at a time:
  // too little at once for Qt to spread the work over its global pool.
  const bool direct = shot.format() == QImage::Format_RGB32 || shot.format() == QImage::Format_ARGB32 ||
                      shot.format() == QImage::Format_ARGB32_Premultiplied;
  const PixPicture grey(pixCreate(shot.width(), shot.height(), 8));
  if (!grey) return nullptr;
  l_uint32* data = pixGetData(grey.get());
  const l_int32 wordsPerLine = pixGetWpl(grey.get());
  QImage line;
  for (int y = 0; y < shot.height(); ++y) {
    if (!direct) line = shot.copy(0, y, shot.width(), 1).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage& source = direct ? shot : line;
    const bool premultiplied = source.format() == QImage::Format_ARGB32_Premultiplied;
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(direct ? y : 0));
    l_uint32* out = data + static_cast<ptrdiff_t>(y) * wordsPerLine;
    for (int x = 0; x < shot.width(); ++x) SET_DATA_BYTE(out, x, greyOnWhite(in[x], premultiplied));
  }
  return PixPicture(pixScaleGray2xLI(grey.get()));
}

QStringList TextEngine::read(const QImage& shot, const std::atomic<bool>* cancel) {
  QStringList lines;
  for (const PixPicture& line : findLines(shot)) {
    if (cancel && cancel->load()) return {};
    if (auto text = readLine(line.get(), cancel)) lines << *text;
  }
  return lines;
}

std::vector<PixPicture> TextEngine::findLines(const QImage& shot) {
  std::vector<PixPicture> lines;
  const PixPicture page = prepare(shot);
  if (!page) return lines;
  api_->SetPageSegMode(tesseract::PSM_AUTO);
  api_->SetImage(page.get());
  api_->SetSourceResolution(pageResolution);
  const std::unique_ptr<tesseract::PageIterator> it(api_->AnalyseLayout());
  if (it) {
    do {
      int left = 0, top = 0;
      if (Pix* line = it->GetImage(tesseract::RIL_TEXTLINE, linePadding, page.get(), &left, &top)) {
        lines.emplace_back(line);
      }
    } while (it->Next(tesseract::RIL_TEXTLINE));
  }
  api_->Clear();
  return lines;
}

std::optional<QString> TextEngine::readLine(Pix* line, const std::atomic<bool>* cancel) {
  if (!line) return std::nullopt;
  // The recogniser expects dark text on light paper. It reads a line that
  // comes out unsure a second time, turned over; light text on a dark panel
  // is turned over here instead, which saves that second reading.
  if (onDarkGround(line)) pixInvert(line, line);
  // A line as it was found, with no layout of its own: what reading the
  // whole page does with each of its lines.
  api_->SetPageSegMode(tesseract::PSM_RAW_LINE);
  api_->SetImage(line);
  api_->SetSourceResolution(pageResolution);
  tesseract::ETEXT_DESC monitor;
  if (cancel) {
    monitor.cancel = &cancelled;
    monitor.cancel_this = const_cast<std::atomic<bool>*>(cancel);
  }
  std::optional<QString> read;
  if (api_->Recognize(&monitor) == 0 && !(cancel && cancel->load())) {
    const std::unique_ptr<tesseract::ResultIterator> it(api_->GetIterator());
    const std::unique_ptr<char[]> text(it ? it->GetUTF8Text(tesseract::RIL_TEXTLINE) : nullptr);
    if (text && it->Confidence(tesseract::RIL_TEXTLINE) >= confidenceFloor) {
      QString found = QString::fromUtf8(text.get());
      // Every line ends in a line break, the last of a paragraph in two.
      while (found.endsWith(u'\n')) found.chop(1);
      // Noise can make a "line" of no word at all, with a high confidence.
      if (!found.trimmed().isEmpty()) read = found;
    }
  }
  api_->Clear();
  return read;
}

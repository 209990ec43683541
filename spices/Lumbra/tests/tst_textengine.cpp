#include "spices/Lumbra/linux/TextEngine.h"
#include "spices/Lumbra/testing/TextPicture.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>

namespace {

const QStringList pangrams{"The quick brown fox jumps over the lazy dog", "Pack my box with five dozen liquor jugs",
                           "Sphinx of black quartz, judge my vow"};

// How many of the words `api` read it found in a dictionary.
int dictionaryWords(tesseract::TessBaseAPI& api, const QImage& picture) {
  const PixPicture page = TextEngine::prepare(picture);
  api.SetImage(page.get());
  if (api.Recognize(nullptr) != 0) return -1;
  const std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
  int found = 0;
  if (it) {
    do {
      if (!it->Empty(tesseract::RIL_WORD) && it->WordIsFromDictionary()) ++found;
    } while (it->Next(tesseract::RIL_WORD));
  }
  return found;
}

}  // namespace

// The real engine on pictures rendered here, whose text is known.
class TestTextEngine : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    engine_ = TextEngine::load();
    QVERIFY(engine_);
  }

  void readsTheWordsOnTheScreen_data() {
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QStringList>("read");
    QTest::newRow("dark on light") << pangrams << QColor(Qt::black) << QColor(Qt::white) << 14 << pangrams;
    QTest::newRow("light on dark") << pangrams << QColor(230, 230, 230) << QColor(30, 30, 30) << 14 << pangrams;
    // Our own panels: malai on kettle, at a small size.
    QTest::newRow("warm light on warm dark, small")
        << QStringList{"Anything you capture will appear here.", "Copy the text as well as the picture."}
        << QColor(0xD2B4A0) << QColor(0x1E170F) << 12
        << QStringList{"Anything you capture will appear here.", "Copy the text as well as the picture."};
    QTest::newRow("on a transparent picture") << pangrams << QColor(Qt::black) << QColor(Qt::transparent) << 14
                                              << pangrams;
    // Each line ends in a line break, a paragraph's last in two: none is kept,
    // and the gap between paragraphs makes no line.
    QTest::newRow("two paragraphs") << QStringList{"First paragraph here", "", "", "Second paragraph here"}
                                    << QColor(Qt::black) << QColor(Qt::white) << 14
                                    << QStringList{"First paragraph here", "Second paragraph here"};
  }
  void readsTheWordsOnTheScreen() {
    QFETCH(QStringList, drawn);
    QFETCH(QColor, ink);
    QFETCH(QColor, paper);
    QFETCH(int, pixelSize);
    QFETCH(QStringList, read);
    QCOMPARE(engine_->read(textPicture(drawn, {640, 200}, ink, paper, pixelSize)), read);
  }

  void readsNothingWhereThereIsNoText_data() {
    QTest::addColumn<QImage>("picture");
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage noise(400, 300, QImage::Format_RGB32);
    QRandomGenerator random(17);
    for (int y = 0; y < noise.height(); ++y) {
      for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    QTest::newRow("blank") << blank;
    QTest::newRow("noise") << noise;
    QTest::newRow("null") << QImage();
    QTest::newRow("one pixel") << blank.copy(0, 0, 1, 1);
  }
  void readsNothingWhereThereIsNoText() {
    QFETCH(QImage, picture);
    QCOMPARE(engine_->read(picture), QStringList());
  }

  void loadsNoDictionary() {
    const QImage picture = textPicture(pangrams, {640, 200}, Qt::black, Qt::white);
    // The probe works: Tesseract's defaults know most of these words.
    tesseract::TessBaseAPI plain;
    QCOMPARE(plain.Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY), 0);
    QVERIFY(dictionaryWords(plain, picture) > 10);

    tesseract::TessBaseAPI ours;
    QVERIFY(TextEngine::initialise(ours));
    QCOMPARE(dictionaryWords(ours, picture), 0);
    QCOMPARE(ours.NumDawgs(), 0);
  }

  void givesUpWhenCancelled() {
    const std::atomic<bool> cancel{true};
    QCOMPARE(engine_->read(textPicture(pangrams, {640, 200}, Qt::black, Qt::white), &cancel), QStringList());
  }

  void preparesGreyOnWhiteAtTwiceTheSize_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("grey");
    QTest::newRow("opaque") << QImage::Format_RGB32 << QColor(200, 100, 0) << qGray(200, 100, 0);
    QTest::newRow("transparent") << QImage::Format_ARGB32 << QColor(Qt::transparent) << 255;
    QTest::newRow("half-transparent black") << QImage::Format_ARGB32 << QColor(0, 0, 0, 128) << 127;
    QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied << QColor(0, 0, 0, 128) << 127;
    QTest::newRow("another format") << QImage::Format_RGB888 << QColor(10, 20, 30) << qGray(10, 20, 30);
    QTest::newRow("another premultiplied format")
        << QImage::Format_RGBA8888_Premultiplied << QColor(0, 0, 0, 128) << 127;
  }
  void preparesGreyOnWhiteAtTwiceTheSize() {
    QFETCH(QImage::Format, format);
    QFETCH(QColor, colour);
    QFETCH(int, grey);
    QImage picture(30, 20, format);
    picture.fill(colour);
    const PixPicture page = TextEngine::prepare(picture);
    QVERIFY(page);
    QCOMPARE(pixGetWidth(page.get()), 60);
    QCOMPARE(pixGetHeight(page.get()), 40);
    QCOMPARE(pixGetDepth(page.get()), 8);
    l_uint32 value = 0;
    pixGetPixel(page.get(), 59, 39, &value);
    QVERIFY2(qAbs(static_cast<int>(value) - grey) <= 1, qPrintable(QString::number(value)));
  }

 private:
  std::unique_ptr<TextEngine> engine_;
};

QTEST_MAIN(TestTextEngine)
#include "tst_textengine.moc"

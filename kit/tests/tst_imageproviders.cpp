#include "kit/ImageProviders.h"
#include "kit/Orvik.h"
#include "kit/QmlSetup.h"
#include "platform/fake/FakeAppIcons.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)

namespace {

bool fullyTransparent(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return false;
  return true;
}

// How many fully opaque pixels there are, and whether every one has `colour`.
int opaquePixels(const QImage& image, QColor colour, bool* allOfColour) {
  int count = 0;
  *allOfColour = true;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) != 255) continue;
      ++count;
      if (QColor(p).rgb() != colour.rgb()) *allOfColour = false;
    }
  return count;
}

// The symbol names the views use, every one drawn by the kit.
const QStringList usedSymbols = {
    "chevron.left.2", "chevron.right.2", "pin", "pin.fill", "xmark", "xmark.circle.fill", "text.alignleft",
    "chevron.left.forwardslash.chevron.right", "link", "paintpalette", "photo", "doc", "checkmark.circle.fill",
    "checkmark.square.fill", "square", "arrow.up", "arrow.right", "magnifyingglass", "rectangle.lefthalf.filled",
    "rectangle", "macwindow", "display", "laptopcomputer", "viewfinder", "app.dashed", "mic", "airpodspro", "tv",
    "airplayaudio", "hifispeaker", "speaker.wave.2", "speaker.wave.2.fill", "speaker.slash.fill", "tray"};

}  // namespace

class TestImageProviders : public QObject {
  Q_OBJECT
 private slots:
  void init() { QTest::failOnWarning(QRegularExpression(".*")); }

  void everyUsedSymbolIsDrawn() {
    SymbolImageProvider provider;
    for (const QString& name : usedSymbols) {
      QSize size;
      const QImage image = provider.requestImage(name + "?color=%23c4661a", &size, QSize(48, 48));
      QCOMPARE(size, QSize(48, 48));
      bool allBrass = false;
      QVERIFY2(opaquePixels(image, QColor(0xc4, 0x66, 0x1a), &allBrass) > 20, qPrintable(name));
      QVERIFY2(allBrass, qPrintable(name));
    }
  }

  void symbolColours_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("encoded hash") << "?color=%2300ff00" << QColor(0, 255, 0);
    QTest::newRow("plain hash") << "?color=#0000ff" << QColor(0, 0, 255);
    QTest::newRow("with alpha") << "?color=%2380ff0000" << QColor(255, 0, 0, 128);
    QTest::newRow("no colour is black") << "" << QColor(0, 0, 0);
  }
  void symbolColours() {
    QFETCH(QString, query);
    QFETCH(QColor, colour);
    SymbolImageProvider provider;
    const QImage image = provider.requestImage("square" + query, nullptr, QSize(24, 24));
    // The middle of the square's left stroke.
    const QColor edge = image.pixelColor(3, 12);
    QCOMPARE(edge.alpha(), colour.alpha());
    QCOMPARE(edge.rgb(), colour.rgb());
  }

  // The text mark stands for lines of text at 12 points (and at twice that
  // on a doubled screen): three crisp strokes with clear rows between them,
  // not a grey block of half-covered pixels.
  void textMarkReadsAtItsSize_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("12") << 12;
    QTest::newRow("24") << 24;
  }
  void textMarkReadsAtItsSize() {
    QFETCH(int, side);
    SymbolImageProvider provider;
    const QImage image = provider.requestImage("text.alignleft?color=%23ffffff", nullptr, QSize(side, side));
    const int column = side / 3;  // inside every stroke, the shortest included
    int strokes = 0;
    bool inStroke = false;
    for (int y = 0; y < side; ++y) {
      const int alpha = qAlpha(image.pixel(column, y));
      QVERIFY2(alpha == 0 || alpha >= 230, qPrintable(QStringLiteral("row %1 is half covered (%2)").arg(y).arg(alpha)));
      if (alpha > 0 && !inStroke) ++strokes;
      inStroke = alpha > 0;
    }
    QCOMPARE(strokes, 3);
  }

  void unknownNamesAreTransparent_data() {
    QTest::addColumn<QString>("id");
    QTest::newRow("unknown symbol") << "no.such.symbol?color=%23ffffff";
    QTest::newRow("path outside the set") << "../pictures/vantor";
    QTest::newRow("upper case") << "XMARK";
    QTest::newRow("empty") << "";
  }
  void unknownNamesAreTransparent() {
    QFETCH(QString, id);
    SymbolImageProvider symbols;
    SpicePictureProvider pictures;
    QSize size;
    const QImage symbol = symbols.requestImage(id, &size, QSize(30, 30));
    QCOMPARE(symbol.size(), QSize(30, 30));
    QCOMPARE(size, QSize(30, 30));
    QVERIFY(fullyTransparent(symbol));
    const QImage picture = pictures.requestImage(id, &size, QSize(30, 30));
    QCOMPARE(picture.size(), QSize(30, 30));
    QVERIFY(fullyTransparent(picture));
  }

  void everySpiceHasAPicture() {
    SpicePictureProvider provider;
    for (const char* id : {"vantor", "brumel", "ostrel", "pellow", "hesk", "drummet", "lumbra", "nerrin", "zandor",
                           "crimble"}) {
      QVERIFY2(hasSpicePicture(id), id);
      const QImage image = provider.requestImage(id, nullptr, QSize(64, 64));
      // The tile's lower middle is the spice's own colour.
      const QColor accent = colourFromHexOf(id);
      const QColor seen = image.pixelColor(6, 56);
      QVERIFY2(qAbs(seen.red() - accent.red()) < 8 && qAbs(seen.green() - accent.green()) < 8 &&
                   qAbs(seen.blue() - accent.blue()) < 8,
               id);
    }
  }

  void dimmedPictureIsWashedOut() {
    SpicePictureProvider provider;
    const QColor full = provider.requestImage("zandor", nullptr, QSize(64, 64)).pixelColor(6, 56);
    const QColor washed = provider.requestImage("zandor?dimmed=1", nullptr, QSize(64, 64)).pixelColor(6, 56);
    QVERIFY(washed.hsvSaturationF() < full.hsvSaturationF() * 0.5);
    QCOMPARE(washed.alpha(), 255);
  }

  void shadowLiesBelowThePicture() {
    SpicePictureProvider provider;
    // A 70-pixel canvas holds a 50-pixel picture with 10 pixels around it.
    const QImage shadow = provider.requestImage("hesk?shadow=1", nullptr, QSize(70, 70));
    QCOMPARE(shadow.size(), QSize(70, 70));
    const QColor middle = shadow.pixelColor(35, 35);
    QCOMPARE(middle.rgb() & 0xffffff, 0u);
    QVERIFY(qAbs(middle.alpha() - 128) <= 2);
    QVERIFY(shadow.pixelColor(35, 63).alpha() > 0);  // the blur spreads past the picture's edge
    QCOMPARE(shadow.pixelColor(0, 0).alpha(), 0);
  }

  // An unknown symbol or picture in a real view logs nothing and keeps its frame.
  void unknownNamesLogNothingInViews() {
    QQmlEngine engine;
    prepareEngine(&engine, Context{});
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Orvik.Kit\n"
                      "Item { width: 100; height: 40\n"
                      "  Row { Symbol { name: \"no.such\"; size: 16 }\n"
                      "        SpiceIcon { spiceId: \"nobody\"; size: 24; dimmed: true }\n"
                      "        Symbol { name: \"pin.fill\"; size: 12 } } }",
                      QUrl());
    QScopedPointer<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QQuickWindow window;
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.resize(100, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage frame = window.grabWindow();
    QVERIFY(!frame.isNull());
  }

  // The desktop's icon when it has one for the id; else the symbol the view
  // names, tinted; else nothing.
  void appIconsFallBackToTheViewsSymbol_data() {
    QTest::addColumn<QString>("request");
    QTest::addColumn<QColor>("seen");
    const QColor faint(0x7e, 0x6a, 0x57);
    QTest::newRow("known id") << "org.example.Quill?fallback=app.dashed&color=%237e6a57" << QColor(Qt::red);
    QTest::newRow("encoded id") << "Quill%20Pro?fallback=app.dashed" << QColor(Qt::blue);
    QTest::newRow("unknown id") << "org.example.Gone?fallback=app.dashed&color=%237e6a57" << faint;
    QTest::newRow("invalid id") << "..%2Forg.example.Quill?fallback=macwindow&color=%237e6a57" << faint;
    QTest::newRow("no fallback") << "org.example.Gone" << QColor();
  }
  void appIconsFallBackToTheViewsSymbol() {
    QFETCH(QString, request);
    QFETCH(QColor, seen);
    FakeAppIcons icons;
    QImage red(16, 16, QImage::Format_ARGB32), blue(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    icons.setIcon("org.example.Quill", red);
    icons.setIcon("Quill Pro", blue);
    AppIconProvider provider(&icons);
    QSize size;
    const QImage image = provider.requestImage(request, &size, QSize(36, 36));
    QCOMPARE(size, QSize(36, 36));
    QCOMPARE(image.size(), QSize(36, 36));
    if (!seen.isValid()) {
      QVERIFY(fullyTransparent(image));
      return;
    }
    bool allSeen = false;
    QVERIFY(opaquePixels(image, seen, &allSeen) > 20);
    QVERIFY(allSeen);
  }

  // Through the kit's view: an id with characters a URL gives meaning to
  // reaches the desktop whole; one that could name another folder or end a
  // path early never reaches it, and the fallback shows.
  void theAppIconViewAsksForValidIdsAlone_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("asked");
    QTest::newRow("an entry's id") << "org.example.Quill" << true;
    QTest::newRow("a URL's characters") << QStringLiteral("Quill Pro?#%&+ é") << true;
    QTest::newRow("a slash") << "../../etc/passwd" << false;
    QTest::newRow("two dots") << "a..b" << false;
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << false;
    QTest::newRow("empty") << "" << false;
  }
  void theAppIconViewAsksForValidIdsAlone() {
    QFETCH(QString, id);
    QFETCH(bool, asked);
    FakeAppIcons icons;
    QImage green(16, 16, QImage::Format_ARGB32);
    green.fill(Qt::green);
    icons.setIcon(id, green);
    QQmlEngine engine;
    Context context;
    context.desktop.appIcons = &icons;
    prepareEngine(&engine, context);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Orvik.Kit\nAppIcon { side: 24 }", QUrl());
    QScopedPointer<QObject> root(component.createWithInitialProperties({{"bundleID", id}}));
    QVERIFY2(root, qPrintable(component.errorString()));
    QQuickWindow window;
    qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
    window.resize(24, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(qobject_cast<QQuickItem*>(root.get())->width(), 24);
    auto* image = root->findChild<QQuickItem*>("image");
    QTRY_COMPARE(image->property("status").toInt(), 1);  // Image.Ready: the fallback when not asked
    QCOMPARE(window.grabWindow().pixelColor(12, 12).rgb() == QColor(Qt::green).rgb(), asked);
    QCOMPARE(icons.requests() > 0, asked);
  }

 private:
  static QColor colourFromHexOf(const char* id) { return Orvik::accentFor(QString::fromLatin1(id)); }
};

QTEST_MAIN(TestImageProviders)
#include "tst_imageproviders.moc"

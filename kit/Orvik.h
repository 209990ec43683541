#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// A colour from a 24-bit 0xRRGGBB value; the top byte is ignored.
inline QColor colourFromHex(quint32 hex) {
  return QColor::fromRgb((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
}

// The palette, spice colours, radii and text sizes, for C++ (static members)
// and QML (the `Orvik` singleton of Orvik.Kit). Nothing here changes at run time.
class Orvik : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QColor stall READ stall CONSTANT)
  Q_PROPERTY(QColor kettle READ kettle CONSTANT)
  Q_PROPERTY(QColor kettleHi READ kettleHi CONSTANT)
  Q_PROPERTY(QColor rim READ rim CONSTANT)
  Q_PROPERTY(QColor brass READ brass CONSTANT)
  Q_PROPERTY(QColor brassDim READ brassDim CONSTANT)
  Q_PROPERTY(QColor chai READ chai CONSTANT)
  Q_PROPERTY(QColor malai READ malai CONSTANT)
  Q_PROPERTY(QColor malaiDim READ malaiDim CONSTANT)
  Q_PROPERTY(QColor malaiFaint READ malaiFaint CONSTANT)
  Q_PROPERTY(QColor slate READ slate CONSTANT)
  Q_PROPERTY(QColor mist READ mist CONSTANT)
  Q_PROPERTY(QVariantMap spiceColours READ spiceColourMap CONSTANT)
  Q_PROPERTY(qreal radiusControl READ radiusControl CONSTANT)
  Q_PROPERTY(qreal radiusPanel READ radiusPanel CONSTANT)
  Q_PROPERTY(qreal radiusWindow READ radiusWindow CONSTANT)
  // Text styles, in the logical pixels the whole layout is measured in (use as font.pixelSize).
  Q_PROPERTY(qreal largeTitle READ largeTitle CONSTANT)
  Q_PROPERTY(qreal title READ title CONSTANT)
  Q_PROPERTY(qreal title2 READ title2 CONSTANT)
  Q_PROPERTY(qreal title3 READ title3 CONSTANT)
  Q_PROPERTY(qreal headline READ headline CONSTANT)
  Q_PROPERTY(qreal body READ body CONSTANT)
  Q_PROPERTY(qreal callout READ callout CONSTANT)
  Q_PROPERTY(qreal subheadline READ subheadline CONSTANT)
  Q_PROPERTY(qreal footnote READ footnote CONSTANT)
  Q_PROPERTY(qreal caption READ caption CONSTANT)
  Q_PROPERTY(qreal caption2 READ caption2 CONSTANT)
  Q_PROPERTY(QString monospace READ monospace CONSTANT)

 public:
  using QObject::QObject;

  static QColor stall() { return colourFromHex(0x140F09); }
  static QColor kettle() { return colourFromHex(0x1E170F); }
  static QColor kettleHi() { return colourFromHex(0x2A2016); }
  static QColor rim() { return colourFromHex(0x453322); }
  static QColor brass() { return colourFromHex(0xC4661A); }
  static QColor brassDim() { return colourFromHex(0xA05000); }
  static QColor chai() { return colourFromHex(0x6E3200); }
  static QColor malai() { return colourFromHex(0xD2B4A0); }
  static QColor malaiDim() { return colourFromHex(0xA0785A); }
  static QColor malaiFaint() { return colourFromHex(0x7E6A57); }
  static QColor slate() { return colourFromHex(0x939DB0); }
  static QColor mist() { return colourFromHex(0xB4C8D2); }

  static const QHash<QString, QColor>& spiceColours();
  // The spice's colour, brass for an id the table does not hold.
  static QColor accentFor(const QString& id);
  Q_INVOKABLE QColor spiceColour(const QString& id) const { return accentFor(id); }

  static constexpr qreal radiusControl() { return 8; }
  static constexpr qreal radiusPanel() { return 12; }
  static constexpr qreal radiusWindow() { return 16; }

  static constexpr qreal largeTitle() { return 26; }
  static constexpr qreal title() { return 22; }
  static constexpr qreal title2() { return 17; }
  static constexpr qreal title3() { return 15; }
  static constexpr qreal headline() { return 13; }
  static constexpr qreal body() { return 13; }
  static constexpr qreal callout() { return 12; }
  static constexpr qreal subheadline() { return 11; }
  static constexpr qreal footnote() { return 10; }
  static constexpr qreal caption() { return 10; }
  static constexpr qreal caption2() { return 10; }
  // The family used for the monospaced design.
  static QString monospace() { return QStringLiteral("DejaVu Sans Mono"); }

 private:
  static QVariantMap spiceColourMap();
};

// Animation timings and the shared curve. Durations in seconds for C++; the QML
// singleton `Pour` gives them in milliseconds, as QML animations take them.
namespace PourTiming {
inline constexpr double sip = 0.12;
inline constexpr double pour = 0.24;
inline constexpr double steep = 0.4;
inline constexpr double boil = 0.8;
}  // namespace PourTiming

class Pour : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(int sip READ sip CONSTANT)
  Q_PROPERTY(int pour READ pour CONSTANT)
  Q_PROPERTY(int steep READ steep CONSTANT)
  Q_PROPERTY(int boil READ boil CONSTANT)
  // For Easing.BezierSpline: control points (0.22, 0.85) and (0.3, 1.0), ending at (1, 1).
  Q_PROPERTY(QVariantList curve READ curveList CONSTANT)

 public:
  using QObject::QObject;
  static constexpr int sip() { return 120; }
  static constexpr int pour() { return 240; }
  static constexpr int steep() { return 400; }
  static constexpr int boil() { return 800; }
  static QList<qreal> curve() { return {0.22, 0.85, 0.3, 1.0, 1.0, 1.0}; }
  static QVariantList curveList() { return {0.22, 0.85, 0.3, 1.0, 1.0, 1.0}; }
};

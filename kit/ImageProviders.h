#pragma once

#include <QQuickImageProvider>

class AppIcons;

// The kit's artwork is SVG compiled into the program, drawn at the size a view
// asks for (already multiplied by the device pixel ratio by Qt Quick). The
// symbol and picture providers answer an unknown name with a transparent image
// of the asked size: a missing picture keeps its frame and nothing is logged.

// image://symbol/<name>?color=<#rrggbb or #aarrggbb>: a glyph of the symbol
// set, tinted with one colour.
class SymbolImageProvider : public QQuickImageProvider {
 public:
  SymbolImageProvider();
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// image://spice/<id>: a spice's picture; `?dimmed=1` is the washed-out form
// (saturation 0.25); `?shadow=1` is its soft drop shadow alone, on a canvas
// larger than the picture by `SpicePictureProvider::shadowMargin` of its side
// on every edge.
class SpicePictureProvider : public QQuickImageProvider {
 public:
  static constexpr qreal shadowMargin = 0.2;
  static constexpr qreal dimmedSaturation = 0.25;
  // Blur radius as a share of the picture's side.
  static constexpr qreal shadowBlur = 0.1;

  SpicePictureProvider();
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// image://appicon/<percent-encoded desktop-entry id>?fallback=<symbol>&color=<colour>:
// a program's icon from the desktop, fitted to the size asked; where the desktop
// has none for the id (or the id is invalid), the kit's symbol `fallback` tinted
// like image://symbol, or a transparent image without one. Views load these
// synchronously (AppIcons is asked on the GUI thread).
class AppIconProvider : public QQuickImageProvider {
 public:
  // `icons` is borrowed; null gives the fallback always.
  explicit AppIconProvider(AppIcons* icons);
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  AppIcons* icons_;
};

// Whether the kit carries a glyph or a picture of that name.
bool hasSymbol(const QString& name);
bool hasSpicePicture(const QString& id);

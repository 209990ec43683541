#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <QList>

#include <functional>
#include <memory>

// An icon of ours in the desktop's status area (the tray).
class StatusItem : public QObject {
  Q_OBJECT
 public:
  enum class Click { Left, Right, Middle };
  Q_ENUM(Click)

  using QObject::QObject;

  // Drawn for the given square size in device pixels; called again whenever the
  // host's size or scale changes, so the image always matches the tray.
  using Painter = std::function<QImage(int pixels, qreal devicePixelRatio)>;
  virtual void setPainter(Painter painter) = 0;
  // Redraws with the current painter.
  virtual void update() = 0;

  // The length the item asks for, in points; the square length (-2) is as
  // wide as the bar is high. Linux tray hosts size every icon themselves: the
  // request is kept, and the icon stays square whatever it asks for.
  static constexpr double squareLength = -2;
  virtual void setLength(double length) = 0;
  virtual double length() const = 0;

  virtual void setToolTip(const QString& text) = 0;

  // What a right click offers on hosts that show a menu instead of passing
  // the click on (some StatusNotifierItem hosts do): the entries in order, an
  // entry without text a separator. Hosts that pass the click on never show
  // it: there a right click stays clicked(Right).
  struct MenuEntry {
    QString text;
    std::function<void()> act;
  };
  virtual void setMenu(QList<MenuEntry> entries) = 0;

  // Where the item sits on screen; empty while that is not known.
  virtual QRect geometry() const = 0;
  // The colour that reads on the host's panel (tray hosts do not tint icons).
  virtual QColor foreground() const = 0;

  // Whether the item can tell when the pointer reaches the panel that holds
  // it: where the host's panel is a window of the desktop's (an XEmbed tray).
  // A StatusNotifierItem host draws the item in a panel it keeps to itself.
  virtual bool seesPanel() const { return false; }
  // While on, the pointer entering that panel from outside it emits
  // pointerEnteredPanel(). Off at first.
  virtual void setWatchesPanel(bool on) { Q_UNUSED(on); }

 signals:
  void clicked(StatusItem::Click button);
  void pointerEnteredPanel();
};

class StatusBar : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // A new item, shown at once. `autosaveName` names it for hosts that remember places.
  virtual std::unique_ptr<StatusItem> addItem(const QString& autosaveName) = 0;
  // Whether a tray host is there now; items dock by themselves once one appears.
  virtual bool isAvailable() const = 0;

 signals:
  void availableChanged();
};

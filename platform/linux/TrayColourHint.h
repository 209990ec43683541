#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

class QSocketNotifier;
class X11Connection;

// What an XEmbed tray manager tells its icons, on a connection of our own:
// whether a manager owns _NET_SYSTEM_TRAY_S<screen> at all, the colour it
// asks icons to draw in (the first of the four colours of
// _NET_SYSTEM_TRAY_COLORS, followed through changes of the hint and of the
// manager; nothing while no manager sets one), asked for an icon's window,
// the colour of the panel behind it, and, while watched, when the pointer
// enters the panel that holds an icon (EnterNotify on the panel's top-level
// window; nothing is polled or grabbed).
class TrayColourHint final : public QObject {
  Q_OBJECT
 public:
  explicit TrayColourHint(QObject* parent = nullptr);
  ~TrayColourHint() override;

  bool hasManager() const { return manager_ != XCB_WINDOW_NONE; }
  // Whether there is an X server to ask at all.
  bool isConnected() const { return x_ != nullptr; }
  std::optional<QColor> foreground() const { return foreground_; }

  // Reads the panel's colour around the icon in X window `icon`, from the
  // pixels of the window it is embedded in, without waiting: the requests go
  // out now and panelChanged() follows their answers. A newer request
  // replaces an older one still out.
  void readPanelBehind(xcb_window_t icon);
  std::optional<QColor> panel() const { return panel_; }

  // Finds the top-level window that holds icon window `icon` (the panel, or
  // the window manager's frame around it) without waiting; it replaces the
  // one found before.
  void findPanelOf(xcb_window_t icon);
  xcb_window_t panelWindow() const { return panelWindow_; }
  // While on, pointerEnteredPanel() follows each entry of the pointer into the
  // panel's window from outside it.
  void setWatchesPointer(bool on);

  // The panel colour from the pixels of the window an icon sits in: the mean
  // of the band `band` pixels wide along the edges of the icon's own square
  // `icon` (in the image's coordinates), where no glyph of ours ever draws.
  // `pixels` is a Z-pixmap of depth 24 at 32 bits a pixel, `width` × `height`.
  static std::optional<QColor> panelColour(const uint8_t* pixels, int width, int height, int stride,
                                           const QRect& icon, int band);

 signals:
  void changed();
  void managerChanged();
  void panelChanged();
  void pointerEnteredPanel();

 private:
  struct Reading;
  struct Climb;
  bool pollClimb();
  void selectOn(xcb_window_t window, bool enter);
  void findManager();
  void readHint();
  void handleEvents();
  bool pollReading();

  std::unique_ptr<X11Connection> x_;
  QSocketNotifier* notifier_ = nullptr;
  xcb_atom_t selection_ = XCB_ATOM_NONE;
  xcb_atom_t colours_ = XCB_ATOM_NONE;
  xcb_atom_t managerMessage_ = XCB_ATOM_NONE;
  xcb_window_t manager_ = XCB_WINDOW_NONE;
  std::optional<QColor> foreground_;
  std::unique_ptr<Reading> reading_;
  std::optional<QColor> panel_;
  std::unique_ptr<Climb> climb_;
  xcb_window_t panelWindow_ = XCB_WINDOW_NONE;
  bool watchesPointer_ = false;
};

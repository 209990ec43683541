#pragma once

#include <QColor>
#include <QObject>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

class QSocketNotifier;
class X11Connection;

// The colour an XEmbed tray manager asks its icons to draw in: the first of the
// four colours of _NET_SYSTEM_TRAY_COLORS on the owner of _NET_SYSTEM_TRAY_S<screen>.
// Followed through changes of the hint and of the manager, on a connection of
// its own; nothing while no manager sets one.
class TrayColourHint final : public QObject {
  Q_OBJECT
 public:
  explicit TrayColourHint(QObject* parent = nullptr);
  ~TrayColourHint() override;

  std::optional<QColor> foreground() const { return foreground_; }

 signals:
  void changed();

 private:
  void findManager();
  void readHint();
  void handleEvents();

  std::unique_ptr<X11Connection> x_;
  QSocketNotifier* notifier_ = nullptr;
  xcb_atom_t selection_ = XCB_ATOM_NONE;
  xcb_atom_t colours_ = XCB_ATOM_NONE;
  xcb_atom_t managerMessage_ = XCB_ATOM_NONE;
  xcb_window_t manager_ = XCB_WINDOW_NONE;
  std::optional<QColor> foreground_;
};

#pragma once

#include "kit/Context.h"
#include "spices/Crimble/PanelHost.h"

struct Monitor;

// The shelf's panel on this desktop: a Qt Quick window of its own over the
// strip, with its own QML engine, both made with the panel and gone with it.
// Under X11 the window manager is asked to keep it above the other windows,
// on every workspace and out of the taskbar and pager; where a compositor
// runs its corners are transparent, elsewhere the window is shaped. It goes
// under the panels of the main monitor, as the desktop's Monitors see them.
class QuickPanelHost final : public PanelHost {
 public:
  explicit QuickPanelHost(const Context& context) : context_(context) {}

  std::optional<ShelfScreen> mainScreen() const override;
  std::unique_ptr<PanelWindow> makeWindow(CrimbleSpice& spice, QSize size) override;

  // Linux screens have no camera housing cutting into their top.
  static int topInset() { return 0; }
  // The main monitor's visible frame in Qt's coordinates, for the screen of
  // Qt's `geometry`.
  static QRect logical(const Monitor& main, const QRect& geometry);

 private:
  Context context_;
};

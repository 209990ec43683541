#include "platform/linux/X11WindowLook.h"

#include "platform/linux/QtMonitors.h"
#include "platform/linux/X11Clients.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowControl.h"
#include "platform/linux/X11WindowTrust.h"

X11WindowLook::X11WindowLook(X11Connection* x, DesktopEntries& entries, X11WindowTrust& trust, QtMonitors& monitors,
                             X11WindowControl& control, QObject* parent)
    : WindowLook(parent), x_(x), entries_(entries), trust_(trust), monitors_(monitors), control_(control) {}

WindowLook::Seen X11WindowLook::look() {
  X11Connection* x = X11Connection::usable(x_);
  const X11WindowTrust::Asked trustAsked = trust_.ask();
  const QtMonitors::Asked displaysAsked = monitors_.ask();
  std::optional<xcb_get_property_cookie_t> activeAsked;
  std::optional<X11WindowControl::Asked> shownAsked;
  if (x) {
    activeAsked = x11::askActiveWindow(*x);
    if (lastActive_) shownAsked = control_.ask(lastActive_->window);
    xcb_flush(x->connection());
  }

  Seen seen;
  seen.denial = trust_.read(trustAsked);
  seen.displays = monitors_.read(displaysAsked);
  if (!x) return seen;
  const std::optional<xcb_window_t> active = x11::readActiveWindow(*x, *activeAsked);
  if (seen.denial != WindowTrust::Denial::None || !active) {
    if (shownAsked) control_.forget(*shownAsked);
    lastActive_.reset();
    return seen;
  }
  if (!lastActive_ || lastActive_->window != *active) {
    if (shownAsked) control_.forget(*shownAsked);
    const x11::ClientAsked clientAsked = x11::askClient(*x, *active);
    shownAsked = control_.ask(*active);
    lastActive_ = x11::readClient(*x, clientAsked);
  }
  std::optional<RunningApp> app = lastActive_ ? x11::programOf(*lastActive_, entries_) : std::nullopt;
  // A desktop or a panel in front names its program, but is no window to move.
  if (!app || app->isThisProgram || lastActive_->isFurniture()) {
    control_.forget(*shownAsked);
    return seen;
  }
  app->active = true;
  app->regular = lastActive_->kind == X11Client::Kind::Normal && !lastActive_->skipTaskbar;
  const std::optional<QString> title = control_.readTitle(*shownAsked);
  const std::optional<QRect> frame = control_.readFrame(*shownAsked);
  // A window that went is described afresh when the focus comes to its id again.
  if (!frame) lastActive_.reset();
  seen.front = Front{*app, WindowControl::WindowId(*active), title, frame};
  return seen;
}

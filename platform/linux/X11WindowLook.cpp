#include "platform/linux/X11WindowLook.h"

#include "platform/linux/QtMonitors.h"
#include "platform/linux/X11Clients.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowControl.h"
#include "platform/linux/X11WindowTrust.h"

namespace {

// One window's part of the look: what tells its program, and its title and frame.
struct WindowAsked {
  x11::ClientAsked client;
  X11WindowControl::Asked shown;
};

}  // namespace

X11WindowLook::X11WindowLook(X11Connection* x, DesktopEntries& entries, X11WindowTrust& trust, QtMonitors& monitors,
                             X11WindowControl& control, QObject* parent)
    : WindowLook(parent), x_(x), entries_(entries), trust_(trust), monitors_(monitors), control_(control) {}

WindowLook::Seen X11WindowLook::look() {
  X11Connection* x = X11Connection::usable(x_);
  const auto askWindow = [&](xcb_window_t w) { return WindowAsked{x11::askClient(*x, w), control_.ask(w)}; };
  const auto forget = [&](const WindowAsked& asked) {
    x11::forget(*x, asked.client);
    control_.forget(asked.shown);
  };

  const X11WindowTrust::Asked trustAsked = trust_.ask();
  const QtMonitors::Asked displaysAsked = monitors_.ask();
  std::optional<xcb_get_property_cookie_t> activeAsked;
  std::optional<WindowAsked> guessed;
  if (x) {
    activeAsked = x11::askActiveWindow(*x);
    if (lastActive_ != XCB_WINDOW_NONE) guessed = askWindow(lastActive_);
    xcb_flush(x->connection());
  }

  Seen seen;
  seen.denial = trust_.read(trustAsked);
  seen.displays = monitors_.read(displaysAsked);
  if (!x) return seen;
  const std::optional<xcb_window_t> active = x11::readActiveWindow(*x, *activeAsked);
  if (seen.denial != WindowTrust::Denial::None || !active) {
    if (guessed) forget(*guessed);
    lastActive_ = XCB_WINDOW_NONE;
    return seen;
  }
  if (!guessed || guessed->client.window != *active) {
    if (guessed) forget(*guessed);
    guessed = askWindow(*active);
  }
  lastActive_ = *active;

  const std::optional<X11Client> client = x11::readClient(*x, guessed->client);
  std::optional<RunningApp> app = client ? x11::programOf(*client, entries_) : std::nullopt;
  // A desktop or a panel in front names its program, but is no window to move.
  if (!app || app->isThisProgram || client->isFurniture()) {
    control_.forget(guessed->shown);
    return seen;
  }
  app->active = true;
  app->regular = client->kind == X11Client::Kind::Normal && !client->skipTaskbar;
  const std::optional<QString> title = control_.readTitle(guessed->shown);
  const std::optional<QRect> frame = control_.readFrame(guessed->shown);
  seen.front = Front{*app, client->window, title, frame};
  return seen;
}

#include "platform/linux/X11WindowLook.h"

#include "platform/linux/QtMonitors.h"
#include "platform/linux/X11Clients.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowControl.h"
#include "platform/linux/X11WindowTrust.h"

#include <utility>

X11WindowLook::X11WindowLook(X11Connection* x, DesktopEntries& entries, X11WindowTrust& trust, QtMonitors& monitors,
                             X11WindowControl& control, QObject* parent)
    : WindowLook(parent), x_(x), entries_(entries), trust_(trust), monitors_(monitors), control_(control) {}

WindowLook::Seen X11WindowLook::look() {
  ask();
  return answered();
}

void X11WindowLook::ask() {
  forget();
  Asked asked{.trust = trust_.ask(), .displays = monitors_.ask()};
  if (X11Connection* x = X11Connection::usable(x_)) {
    asked.active = x11::askActiveWindow(*x);
    if (lastActive_) {
      asked.shown = control_.ask(lastActive_->window);
      asked.pid = xcb_ewmh_get_wm_pid(x->ewmh(), lastActive_->window);
    }
    xcb_flush(x->connection());
  }
  asked_ = std::move(asked);
}

void X11WindowLook::forget() {
  if (!asked_) return;
  const Asked asked = *std::exchange(asked_, std::nullopt);
  trust_.forget(asked.trust);
  monitors_.forget(asked.displays);
  X11Connection* x = X11Connection::usable(x_);
  if (!x) return;
  if (asked.active) x11::forget(x->connection(), *asked.active);
  if (asked.shown) control_.forget(*asked.shown);
  if (asked.pid) x11::forget(x->connection(), *asked.pid);
}

WindowLook::Seen X11WindowLook::answered() {
  if (!asked_) ask();
  Asked asked = *std::exchange(asked_, std::nullopt);
  std::optional<X11WindowControl::Asked>& shownAsked = asked.shown;

  Seen seen;
  seen.denial = trust_.read(asked.trust);
  seen.displays = monitors_.read(asked.displays);
  X11Connection* x = X11Connection::usable(x_);
  if (!x || !asked.active) {
    if (x && shownAsked) control_.forget(*shownAsked);
    if (x && asked.pid) x11::forget(x->connection(), *asked.pid);
    return seen;
  }
  const std::optional<xcb_window_t> active = x11::readActiveWindow(*x, *asked.active);
  if (asked.pid) {
    uint32_t pid = 0;
    if (!xcb_ewmh_get_wm_pid_reply(x->ewmh(), *asked.pid, &pid, nullptr)) pid = 0;
    if (lastActive_ && pid != lastActive_->pid) lastActive_.reset();
  }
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

#include "platform/linux/X11WindowTrust.h"

#include "platform/linux/X11Clients.h"
#include "platform/linux/X11Connection.h"

X11WindowTrust::X11WindowTrust(X11Connection* x, QObject* parent) : WindowTrust(parent), x_(x) {}

WindowTrust::Denial X11WindowTrust::denial() { return read(ask()); }

X11WindowTrust::Asked X11WindowTrust::ask() {
  if (X11Connection::isWaylandSession() || !x_ || xcb_connection_has_error(x_->connection())) return {};
  xcb_ewmh_connection_t* e = x_->ewmh();
  Asked asked;
  asked.sent = true;
  asked.rootCheck = xcb_ewmh_get_supporting_wm_check(e, x_->root());
  asked.lastCheck = xcb_ewmh_get_supporting_wm_check(e, lastCheck_ ? lastCheck_ : x_->root());
  asked.supported = xcb_ewmh_get_supported(e, x_->screenNumber());
  return asked;
}

WindowTrust::Denial X11WindowTrust::read(const Asked& asked) {
  if (X11Connection::isWaylandSession()) return Denial::Wayland;
  if (!x_ || xcb_connection_has_error(x_->connection()) || !asked.sent) return Denial::NoDisplay;
  xcb_connection_t* c = x_->connection();
  xcb_ewmh_connection_t* e = x_->ewmh();
  // A server that went away shows only once a request has failed.
  const auto noManager = [&] {
    lastCheck_ = XCB_WINDOW_NONE;
    return xcb_connection_has_error(c) ? Denial::NoDisplay : Denial::NoWindowManager;
  };
  xcb_window_t check = XCB_WINDOW_NONE;
  if (!xcb_ewmh_get_supporting_wm_check_reply(e, asked.rootCheck, &check, nullptr)) {
    x11::forget(c, asked.lastCheck, asked.supported);
    return noManager();
  }
  // The check window must point at itself, or it is stale from a window manager that has gone.
  xcb_window_t self = XCB_WINDOW_NONE;
  bool answered = false;
  if (lastCheck_ && check == lastCheck_) {
    answered = xcb_ewmh_get_supporting_wm_check_reply(e, asked.lastCheck, &self, nullptr);
  } else {
    x11::forget(c, asked.lastCheck);
    answered = xcb_ewmh_get_supporting_wm_check_reply(e, xcb_ewmh_get_supporting_wm_check(e, check), &self, nullptr);
  }
  if (!answered || self != check) {
    x11::forget(c, asked.supported);
    return noManager();
  }
  lastCheck_ = check;

  xcb_ewmh_get_atoms_reply_t supported;
  if (!xcb_ewmh_get_supported_reply(e, asked.supported, &supported, nullptr)) return Denial::Unsupported;
  bool activates = false;
  bool moves = false;
  for (uint32_t i = 0; i < supported.atoms_len; ++i) {
    activates |= supported.atoms[i] == e->_NET_ACTIVE_WINDOW;
    moves |= supported.atoms[i] == e->_NET_MOVERESIZE_WINDOW;
  }
  xcb_ewmh_get_atoms_reply_wipe(&supported);
  return activates && moves ? Denial::None : Denial::Unsupported;
}

#include "platform/linux/X11WindowTrust.h"

#include "platform/linux/X11Clients.h"
#include "platform/linux/X11Connection.h"

X11WindowTrust::X11WindowTrust(X11Connection* x, QObject* parent) : WindowTrust(parent), x_(x) {}

WindowTrust::Denial X11WindowTrust::denial() { return read(ask()); }

X11WindowTrust::Asked X11WindowTrust::ask() {
  if (X11Connection::isWaylandSession() || !x_ || xcb_connection_has_error(x_->connection()) || !knownCheck_)
    return {};
  return {true, xcb_ewmh_get_supporting_wm_check(x_->ewmh(), knownCheck_)};
}

WindowTrust::Denial X11WindowTrust::read(const Asked& asked) {
  if (X11Connection::isWaylandSession()) return Denial::Wayland;
  if (!x_ || xcb_connection_has_error(x_->connection())) return Denial::NoDisplay;
  if (asked.sent) {
    xcb_window_t self = XCB_WINDOW_NONE;
    if (xcb_ewmh_get_supporting_wm_check_reply(x_->ewmh(), asked.check, &self, nullptr) && self == knownCheck_)
      return knownDenial_;
    knownCheck_ = XCB_WINDOW_NONE;
  }
  return askAfresh();
}

void X11WindowTrust::forget(const Asked& asked) {
  if (asked.sent && x_ && !xcb_connection_has_error(x_->connection())) x11::forget(x_->connection(), asked.check);
}

WindowTrust::Denial X11WindowTrust::askAfresh() {
  const std::optional<xcb_window_t> check = x_->windowManagerCheck();
  if (!check) {
    // A server that went away shows only once a request has failed.
    return xcb_connection_has_error(x_->connection()) ? Denial::NoDisplay : Denial::NoWindowManager;
  }
  xcb_ewmh_get_atoms_reply_t supported;
  xcb_ewmh_connection_t* ewmh = x_->ewmh();
  Denial denial = Denial::Unsupported;
  if (xcb_ewmh_get_supported_reply(ewmh, xcb_ewmh_get_supported(ewmh, x_->screenNumber()), &supported, nullptr)) {
    bool activates = false;
    bool moves = false;
    for (uint32_t i = 0; i < supported.atoms_len; ++i) {
      activates |= supported.atoms[i] == ewmh->_NET_ACTIVE_WINDOW;
      moves |= supported.atoms[i] == ewmh->_NET_MOVERESIZE_WINDOW;
    }
    xcb_ewmh_get_atoms_reply_wipe(&supported);
    if (activates && moves) denial = Denial::None;
  }
  knownCheck_ = *check;
  knownDenial_ = denial;
  return denial;
}

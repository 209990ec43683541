#include "platform/linux/X11WindowTrust.h"

#include "platform/linux/X11Connection.h"

X11WindowTrust::X11WindowTrust(X11Connection* x, QObject* parent) : WindowTrust(parent), x_(x) {}

WindowTrust::Denial X11WindowTrust::denial() {
  if (X11Connection::isWaylandSession()) return Denial::Wayland;
  if (!x_ || xcb_connection_has_error(x_->connection())) return Denial::NoDisplay;
  if (!x_->windowManagerCheck()) {
    // A server that went away shows only once a request has failed.
    return xcb_connection_has_error(x_->connection()) ? Denial::NoDisplay : Denial::NoWindowManager;
  }

  xcb_ewmh_get_atoms_reply_t supported;
  xcb_ewmh_connection_t* ewmh = x_->ewmh();
  if (!xcb_ewmh_get_supported_reply(ewmh, xcb_ewmh_get_supported(ewmh, x_->screenNumber()), &supported, nullptr)) {
    return Denial::Unsupported;
  }
  bool activates = false;
  bool moves = false;
  for (uint32_t i = 0; i < supported.atoms_len; ++i) {
    activates |= supported.atoms[i] == ewmh->_NET_ACTIVE_WINDOW;
    moves |= supported.atoms[i] == ewmh->_NET_MOVERESIZE_WINDOW;
  }
  xcb_ewmh_get_atoms_reply_wipe(&supported);
  return activates && moves ? Denial::None : Denial::Unsupported;
}

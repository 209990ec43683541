#include "platform/linux/X11Connection.h"

#include <QtGlobal>

#include <cstdlib>

std::unique_ptr<X11Connection> X11Connection::open(const char* display) {
  int screen = 0;
  xcb_connection_t* c = xcb_connect(display, &screen);
  if (!c || xcb_connection_has_error(c)) {
    if (c) xcb_disconnect(c);
    return nullptr;
  }
  std::unique_ptr<X11Connection> x(new X11Connection);
  x->connection_ = c;
  x->screen_ = screen;
  xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(c, &x->ewmh_);
  if (!xcb_ewmh_init_atoms_replies(&x->ewmh_, cookies, nullptr)) return nullptr;
  x->root_ = x->ewmh_.screens[screen]->root;
  return x;
}

X11Connection::~X11Connection() {
  if (!connection_) return;
  if (ewmh_.screens) xcb_ewmh_connection_wipe(&ewmh_);
  xcb_disconnect(connection_);
}

xcb_atom_t X11Connection::atom(const char* name) {
  if (auto it = atoms_.constFind(name); it != atoms_.cend()) return *it;
  auto cookie = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t a = reply->atom;
  free(reply);
  atoms_.insert(name, a);
  return a;
}

QList<QString> X11Connection::atomNames(const QList<xcb_atom_t>& atoms) {
  QList<std::pair<xcb_atom_t, xcb_get_atom_name_cookie_t>> asked;
  for (const xcb_atom_t a : atoms) {
    if (!names_.contains(a)) asked << std::pair{a, xcb_get_atom_name(connection_, a)};
  }
  for (const auto& [a, cookie] : asked) {
    QString name;
    if (xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(connection_, cookie, nullptr)) {
      name = QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
      free(reply);
    }
    names_.insert(a, name);
  }
  QList<QString> out;
  out.reserve(atoms.size());
  for (const xcb_atom_t a : atoms) out << names_.value(a);
  return out;
}

std::optional<QByteArray> X11Connection::property(xcb_window_t window, xcb_atom_t prop, xcb_atom_t type,
                                                  uint32_t maxLongs) {
  auto cookie = xcb_get_property(connection_, 0, window, prop, type, 0, maxLongs);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
  if (!reply) return std::nullopt;
  std::optional<QByteArray> result;
  if (reply->type != XCB_ATOM_NONE) {
    const int len = xcb_get_property_value_length(reply);
    result = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), len);
  }
  free(reply);
  return result;
}

std::optional<xcb_window_t> X11Connection::windowManagerCheck() {
  xcb_window_t check = 0;
  if (!xcb_ewmh_get_supporting_wm_check_reply(&ewmh_, xcb_ewmh_get_supporting_wm_check(&ewmh_, root_), &check,
                                              nullptr)) {
    return std::nullopt;
  }
  // The check window must point at itself, or it is stale from a window manager that has gone.
  xcb_window_t self = 0;
  if (!xcb_ewmh_get_supporting_wm_check_reply(&ewmh_, xcb_ewmh_get_supporting_wm_check(&ewmh_, check), &self,
                                              nullptr) ||
      self != check) {
    return std::nullopt;
  }
  return check;
}

bool X11Connection::isWaylandSession() {
  return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland";
}

X11Connection* X11Connection::usable(X11Connection* x) {
  return x && !isWaylandSession() && !xcb_connection_has_error(x->connection()) ? x : nullptr;
}

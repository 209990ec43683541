#include "platform/linux/X11WindowControl.h"

#include "platform/linux/QtMonitors.h"
#include "platform/linux/X11Clients.h"
#include "platform/linux/X11Connection.h"

#include <QDeadlineTimer>

#include <poll.h>

namespace {

using x11::Reply;

// left, right, top, bottom
QMargins extents(const Reply<xcb_get_property_reply_t>& reply) {
  const QList<uint32_t> v = x11::longs(reply.get());
  return v.size() < 4 ? QMargins() : QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

std::optional<QString> text(const Reply<xcb_get_property_reply_t>& reply, xcb_atom_t utf8) {
  if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
  const QByteArray bytes = x11::bytes(reply.get());
  // STRING is Latin-1; compound text is read the same, right for its ASCII part.
  return reply->type == utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

}  // namespace

X11WindowControl::X11WindowControl(X11Connection* x, DesktopEntries& entries, QObject* parent)
    : WindowControl(parent), x_(x), entries_(entries) {}

std::optional<WindowControl::WindowId> X11WindowControl::focusedWindow(const RunningApp& app) {
  X11Connection* x = X11Connection::usable(x_);
  if (!x) return std::nullopt;
  const std::optional<X11Client> window = x11::activeClient(*x);
  if (!window || window->isFurniture() || !x11::belongsTo(*window, app, entries_)) return std::nullopt;
  return window->window;
}

std::optional<QString> X11WindowControl::title(WindowId window) {
  X11Connection* x = X11Connection::usable(x_);
  if (!x) return std::nullopt;
  xcb_connection_t* c = x->connection();
  const auto w = xcb_window_t(window);
  const xcb_atom_t utf8 = x->ewmh()->UTF8_STRING;
  const auto netName = xcb_get_property(c, 0, w, x->ewmh()->_NET_WM_NAME, utf8, 0, 1024);
  const auto wmName = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
  const auto preferred = text(Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, netName, nullptr)), utf8);
  const auto plain = text(Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, wmName, nullptr)), utf8);
  return preferred ? preferred : plain;
}

std::optional<X11WindowControl::Geometry> X11WindowControl::geometry(xcb_window_t w) {
  xcb_connection_t* c = x_->connection();
  const auto at = xcb_translate_coordinates(c, w, x_->root(), 0, 0);
  const auto size = xcb_get_geometry(c, w);
  const auto border = xcb_get_property(c, 0, w, x_->ewmh()->_NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 0, 4);
  const auto shadow = xcb_get_property(c, 0, w, x_->atom("_GTK_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
  const Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(c, at, nullptr));
  const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, size, nullptr));
  Geometry out;
  out.border = extents(Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, border, nullptr)));
  out.shadow = extents(Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, shadow, nullptr)));
  if (!origin || !g) return std::nullopt;
  const int bw = g->border_width;
  out.origin = QtMonitors::globalOrigin();
  out.client = QRect(origin->dst_x - bw, origin->dst_y - bw, g->width + 2 * bw, g->height + 2 * bw);
  out.borderWidth = bw;
  return out;
}

std::optional<QRect> X11WindowControl::frame(WindowId window) {
  if (!X11Connection::usable(x_)) return std::nullopt;
  const auto g = geometry(xcb_window_t(window));
  if (!g) return std::nullopt;
  return g->outer();
}

bool X11WindowControl::waitUntil(xcb_window_t window, const std::function<bool()>& done) {
  if (done()) return true;
  xcb_connection_t* c = x_->connection();
  const QDeadlineTimer deadline(settleMs);
  for (;;) {
    bool relevant = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      switch (event->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY:
          relevant |= reinterpret_cast<xcb_configure_notify_event_t*>(event)->window == window;
          break;
        case XCB_PROPERTY_NOTIFY:
          relevant |= reinterpret_cast<xcb_property_notify_event_t*>(event)->window == window;
          break;
        default: break;
      }
      free(event);
    }
    if (relevant && done()) return true;
    const qint64 left = deadline.remainingTime();
    if (left <= 0 || xcb_connection_has_error(c)) return false;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    poll(&fd, 1, int(left));
  }
}

void X11WindowControl::clearSizeStates(xcb_window_t w) {
  xcb_ewmh_connection_t* e = x_->ewmh();
  const auto sizeStates = [&] {
    xcb_ewmh_get_atoms_reply_t state;
    if (!xcb_ewmh_get_wm_state_reply(e, xcb_ewmh_get_wm_state(e, w), &state, nullptr)) return false;
    bool any = false;
    for (uint32_t i = 0; i < state.atoms_len; ++i) {
      const xcb_atom_t a = state.atoms[i];
      any |= a == e->_NET_WM_STATE_MAXIMIZED_VERT || a == e->_NET_WM_STATE_MAXIMIZED_HORZ ||
             a == e->_NET_WM_STATE_FULLSCREEN;
    }
    xcb_ewmh_get_atoms_reply_wipe(&state);
    return any;
  };
  if (!sizeStates()) return;
  const auto before = geometry(w);
  xcb_ewmh_request_change_wm_state(e, x_->screenNumber(), w, XCB_EWMH_WM_STATE_REMOVE,
                                   e->_NET_WM_STATE_MAXIMIZED_VERT, e->_NET_WM_STATE_MAXIMIZED_HORZ,
                                   XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
  xcb_ewmh_request_change_wm_state(e, x_->screenNumber(), w, XCB_EWMH_WM_STATE_REMOVE,
                                   e->_NET_WM_STATE_FULLSCREEN, XCB_ATOM_NONE, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
  xcb_flush(x_->connection());
  // The state changes first; the restored frame or border follow it. A request
  // measured against the maximised frame would be taken for done, or be off by
  // the border.
  waitUntil(w, [&] {
    if (sizeStates()) return false;
    const auto now = geometry(w);
    return !now || !before || now->outer() != before->outer() || !now->sameExtents(*before);
  });
}

void X11WindowControl::request(xcb_window_t w, const QRect& target, const Geometry& now) {
  // NorthWest gravity: x and y place the outer frame; the size is the client's.
  const QRect outer = target.translated(now.origin).marginsAdded(now.shadow);
  const QSize border(now.border.left() + now.border.right(), now.border.top() + now.border.bottom());
  const QSize client = (outer.size() - border - QSize(2, 2) * now.borderWidth).expandedTo(QSize(1, 1));
  const auto flags = xcb_ewmh_moveresize_window_opt_flags_t(
      XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y | XCB_EWMH_MOVERESIZE_WINDOW_WIDTH |
      XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT);
  xcb_ewmh_request_moveresize_window(x_->ewmh(), x_->screenNumber(), w, XCB_GRAVITY_NORTH_WEST,
                                     XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, flags, outer.x(), outer.y(),
                                     uint32_t(client.width()), uint32_t(client.height()));
  xcb_flush(x_->connection());
}

bool X11WindowControl::setFrame(WindowId window, const QRect& target) {
  if (!X11Connection::usable(x_)) return false;
  const auto w = xcb_window_t(window);
  xcb_connection_t* c = x_->connection();
  // Our own interest in the window; other clients' interests do not see it.
  const uint32_t watch = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  if (xcb_generic_error_t* gone = xcb_request_check(c, xcb_change_window_attributes_checked(c, w, XCB_CW_EVENT_MASK,
                                                                                             &watch))) {
    free(gone);
    return false;
  }
  clearSizeStates(w);
  auto g = geometry(w);
  const bool sent = g.has_value();
  // The border changes with the state (openbox draws none while maximised), and
  // may change after the state has; and openbox may keep a window that reaches
  // past the screen's edge where it was. A request that did not take, or was
  // made with a border that then changed, is made again, once.
  for (int attempt = 0; g && attempt < 2; ++attempt) {
    request(w, target, *g);
    std::optional<Geometry> now;
    waitUntil(w, [&] {
      now = geometry(w);
      return !now || now->outer() == target || !now->sameExtents(*g);
    });
    if (!now || now->outer() == target) break;
    g = now;
  }
  const uint32_t none = 0;
  // Checked and then let go, so a window that went meanwhile leaves no error waiting.
  xcb_discard_reply(c, xcb_change_window_attributes_checked(c, w, XCB_CW_EVENT_MASK, &none).sequence);
  xcb_flush(c);
  return sent;
}

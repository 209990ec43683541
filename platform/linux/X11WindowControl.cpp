#include "platform/linux/X11WindowControl.h"

#include "platform/linux/QtMonitors.h"
#include "platform/linux/X11Clients.h"
#include "platform/linux/X11Connection.h"

#include <QAbstractEventDispatcher>
#include <QSet>
#include <QSocketNotifier>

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

// One frame being set down on one window.
struct X11WindowControl::Placement {
  enum class Step {
    Clearing,  // the maximised and full-screen states asked away
    Moving,  // the frame asked for
  };
  QRect target;
  Step step = Step::Moving;
  int attempt = 0;
  // What the step measures against: the frame before the states were cleared,
  // or the geometry the request was made with.
  Geometry with;
  QTimer deadline;
};

X11WindowControl::X11WindowControl(X11Connection* x, DesktopEntries& entries, QObject* parent)
    : WindowControl(parent), x_(x), entries_(entries) {}

X11WindowControl::~X11WindowControl() {
  watchEvents(false);
  if (placements_.isEmpty() || !X11Connection::usable(x_)) return;
  const uint32_t none = 0;
  for (auto it = placements_.cbegin(); it != placements_.cend(); ++it)
    xcb_discard_reply(x_->connection(), xcb_change_window_attributes_checked(x_->connection(), it.key(),
                                                                             XCB_CW_EVENT_MASK, &none).sequence);
  xcb_flush(x_->connection());
}

std::optional<WindowControl::WindowId> X11WindowControl::focusedWindow(const RunningApp& app) {
  X11Connection* x = X11Connection::usable(x_);
  if (!x) return std::nullopt;
  const std::optional<X11Client> window = x11::activeClient(*x);
  if (!window || window->isFurniture() || !x11::belongsTo(*window, app, entries_)) return std::nullopt;
  return window->window;
}

X11WindowControl::Asked X11WindowControl::ask(WindowId window) {
  return {askTitle(xcb_window_t(window)), askGeometry(xcb_window_t(window))};
}

std::optional<QString> X11WindowControl::readTitle(const Asked& asked) { return readTitle(asked.title); }

std::optional<QRect> X11WindowControl::readFrame(const Asked& asked) {
  const auto g = readGeometry(asked.geometry);
  if (!g) return std::nullopt;
  return g->outer();
}

void X11WindowControl::forget(const Asked& asked) {
  const GeometryAsked& g = asked.geometry;
  x11::forget(x_->connection(), asked.title.netName, asked.title.wmName, g.at, g.size, g.border, g.shadow);
}

std::optional<QString> X11WindowControl::title(WindowId window) {
  if (!X11Connection::usable(x_)) return std::nullopt;
  return readTitle(askTitle(xcb_window_t(window)));
}

X11WindowControl::TitleAsked X11WindowControl::askTitle(xcb_window_t w) {
  xcb_connection_t* c = x_->connection();
  return {xcb_get_property(c, 0, w, x_->ewmh()->_NET_WM_NAME, x_->ewmh()->UTF8_STRING, 0, 1024),
          xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024)};
}

std::optional<QString> X11WindowControl::readTitle(const TitleAsked& asked) {
  xcb_connection_t* c = x_->connection();
  const xcb_atom_t utf8 = x_->ewmh()->UTF8_STRING;
  const auto preferred =
      text(Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, asked.netName, nullptr)), utf8);
  const auto plain = text(Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, asked.wmName, nullptr)), utf8);
  return preferred ? preferred : plain;
}

X11WindowControl::GeometryAsked X11WindowControl::askGeometry(xcb_window_t w) {
  xcb_connection_t* c = x_->connection();
  return {xcb_translate_coordinates(c, w, x_->root(), 0, 0), xcb_get_geometry(c, w),
          xcb_get_property(c, 0, w, x_->ewmh()->_NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 0, 4),
          xcb_get_property(c, 0, w, x_->atom("_GTK_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4)};
}

std::optional<X11WindowControl::Geometry> X11WindowControl::readGeometry(const GeometryAsked& asked) {
  xcb_connection_t* c = x_->connection();
  const Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(c, asked.at, nullptr));
  const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, asked.size, nullptr));
  Geometry out;
  out.border = extents(Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, asked.border, nullptr)));
  out.shadow = extents(Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, asked.shadow, nullptr)));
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

bool X11WindowControl::hasSizeStates(xcb_window_t w) {
  xcb_ewmh_connection_t* e = x_->ewmh();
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
  // A new frame for a window still settling replaces the old one.
  placements_.remove(w);
  // Our own interest in the window; other clients' interests do not see it.
  const uint32_t watch = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
  if (xcb_generic_error_t* gone = xcb_request_check(c, xcb_change_window_attributes_checked(c, w, XCB_CW_EVENT_MASK,
                                                                                             &watch))) {
    free(gone);
    if (placements_.isEmpty()) watchEvents(false);
    return false;
  }
  const std::optional<Geometry> now = geometry(w);
  if (!now) {
    const uint32_t none = 0;
    xcb_discard_reply(c, xcb_change_window_attributes_checked(c, w, XCB_CW_EVENT_MASK, &none).sequence);
    xcb_flush(c);
    if (placements_.isEmpty()) watchEvents(false);
    return false;
  }
  auto placement = std::make_shared<Placement>();
  placement->target = target;
  placement->with = *now;
  placement->deadline.setSingleShot(true);
  placement->deadline.setInterval(settleMs);
  placement->deadline.callOnTimeout(this, [this, w] { advance(w, true); });
  if (hasSizeStates(w)) {
    // A window manager ignores a new frame for a maximised window.
    xcb_ewmh_connection_t* e = x_->ewmh();
    placement->step = Placement::Step::Clearing;
    xcb_ewmh_request_change_wm_state(e, x_->screenNumber(), w, XCB_EWMH_WM_STATE_REMOVE,
                                     e->_NET_WM_STATE_MAXIMIZED_VERT, e->_NET_WM_STATE_MAXIMIZED_HORZ,
                                     XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    xcb_ewmh_request_change_wm_state(e, x_->screenNumber(), w, XCB_EWMH_WM_STATE_REMOVE,
                                     e->_NET_WM_STATE_FULLSCREEN, XCB_ATOM_NONE, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER);
    xcb_flush(c);
  } else {
    request(w, target, *now);
  }
  placement->deadline.start();
  placements_.insert(w, placement);
  watchEvents(true);
  return true;
}

void X11WindowControl::advance(xcb_window_t w, bool late) {
  const std::shared_ptr<Placement> p = placements_.value(w);
  if (!p) return;
  if (!X11Connection::usable(x_)) {
    finish(w);
    return;
  }
  const std::optional<Geometry> now = geometry(w);
  if (!now) {
    finish(w);  // the window has gone
    return;
  }
  if (p->step == Placement::Step::Clearing) {
    // The state changes first; the restored frame and then the border follow
    // it. A request measured against the maximised frame would be taken for
    // done, and one made before the border came back is off by the border yet
    // looks taken until it comes: so wait for the border, or the wait's end
    // where a window manager keeps the same border in every state.
    const bool restored = !hasSizeStates(w) && !now->sameExtents(p->with);
    if (!restored && !late) return;
    p->step = Placement::Step::Moving;
    p->with = *now;
    request(w, p->target, *now);
    p->deadline.start();
    return;
  }
  const bool taken = now->outer() == p->target;
  if (!taken && now->sameExtents(p->with) && !late) return;
  // The border changes with the state (openbox draws none while maximised),
  // and may change after the state has; and openbox may keep a window that
  // reaches past the screen's edge where it was. A request that did not take,
  // or was made with a border that then changed, is made again, once. A
  // window with a fixed size, or one that grows in steps, never takes the
  // exact frame: it ends at the wait's end with what it took.
  if (taken || p->attempt > 0) {
    finish(w);
    return;
  }
  ++p->attempt;
  p->with = *now;
  request(w, p->target, *now);
  p->deadline.start();
}

void X11WindowControl::finish(xcb_window_t w) {
  if (!placements_.remove(w)) return;
  if (X11Connection::usable(x_)) {
    const uint32_t none = 0;
    // Checked and then let go, so a window that went meanwhile leaves no error waiting.
    xcb_discard_reply(x_->connection(),
                      xcb_change_window_attributes_checked(x_->connection(), w, XCB_CW_EVENT_MASK, &none).sequence);
    xcb_flush(x_->connection());
  }
  if (placements_.isEmpty()) watchEvents(false);
  emit frameSettled(WindowId(w));
}

void X11WindowControl::watchEvents(bool on) {
  if (!on) {
    if (events_) events_->setEnabled(false);
    QObject::disconnect(beforeSleep_);
    return;
  }
  if (!events_) {
    events_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(x_->connection()), QSocketNotifier::Read);
    connect(events_.get(), &QSocketNotifier::activated, this, &X11WindowControl::readEvents);
  }
  events_->setEnabled(true);
  if (!beforeSleep_) {
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread()))
      beforeSleep_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &X11WindowControl::readEvents);
  }
}

void X11WindowControl::readEvents() {
  if (!x_) return;
  xcb_connection_t* c = x_->connection();
  if (xcb_connection_has_error(c)) {
    // A lost server makes the socket readable for ever: stop listening, and end what was under way.
    watchEvents(false);
    for (const xcb_window_t w : placements_.keys()) finish(w);
    return;
  }
  xcb_ewmh_connection_t* e = x_->ewmh();
  const xcb_atom_t shadow = x_->atom("_GTK_FRAME_EXTENTS");
  QSet<xcb_window_t> moved;
  while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
    switch (event->response_type & 0x7f) {
      case XCB_CONFIGURE_NOTIFY:
        moved << reinterpret_cast<xcb_configure_notify_event_t*>(event)->window;
        break;
      case XCB_DESTROY_NOTIFY:  // its placement ends at once
        moved << reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
        break;
      case XCB_PROPERTY_NOTIFY: {
        const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (changed->atom == e->_NET_FRAME_EXTENTS || changed->atom == e->_NET_WM_STATE || changed->atom == shadow)
          moved << changed->window;
        break;
      }
      default: break;
    }
    free(event);
  }
  for (const xcb_window_t w : moved) advance(w, false);
}

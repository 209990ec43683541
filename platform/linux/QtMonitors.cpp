#include "platform/linux/QtMonitors.h"

#include "platform/linux/X11Clients.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11RandrMonitors.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace {

bool haveScreens() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// The X server's own rectangle of the screen where it has one; otherwise Qt's,
// which keeps the top-left in device pixels and divides the size by the scale:
// multiplied back, exact at whole scales.
QRect deviceFrame(const QScreen* screen, const QList<x11::RandrMonitor>& exact) {
  for (const x11::RandrMonitor& m : exact) {
    if (m.name == screen->name()) return m.frame;
  }
  const QRect g = screen->geometry();
  const qreal scale = screen->devicePixelRatio();
  return QRect(g.topLeft(), QSize(qRound(g.width() * scale), qRound(g.height() * scale)));
}

// What a panel keeps for itself along one edge of the root window, in root coordinates.
struct Reserved {
  enum Edge { Left, Right, Top, Bottom } edge;
  QRect area;
};

// _NET_WM_STRUT_PARTIAL: left, right, top, bottom, then the start and end of
// each along its edge; _NET_WM_STRUT is the same with every edge spanned whole.
QList<Reserved> reservedAreas(const QList<uint32_t>& v, const QSize& root) {
  QList<Reserved> out;
  if (v.size() < 4) return out;
  const auto span = [&](int i, int whole) -> std::pair<int, int> {
    if (v.size() < 12 || v[i + 1] < v[i] || (v[i] == 0 && v[i + 1] == 0)) return {0, whole - 1};
    return {int(v[i]), int(v[i + 1])};
  };
  if (v[0] > 0) {
    const auto [s, e] = span(4, root.height());
    out << Reserved{Reserved::Left, QRect(0, s, int(v[0]), e - s + 1)};
  }
  if (v[1] > 0) {
    const auto [s, e] = span(6, root.height());
    out << Reserved{Reserved::Right, QRect(root.width() - int(v[1]), s, int(v[1]), e - s + 1)};
  }
  if (v[2] > 0) {
    const auto [s, e] = span(8, root.width());
    out << Reserved{Reserved::Top, QRect(s, 0, e - s + 1, int(v[2]))};
  }
  if (v[3] > 0) {
    const auto [s, e] = span(10, root.width());
    out << Reserved{Reserved::Bottom, QRect(s, root.height() - int(v[3]), e - s + 1, int(v[3]))};
  }
  return out;
}

QList<uint32_t> cardinals(xcb_get_property_reply_t* reply) {
  return x11::longs(x11::Reply<xcb_get_property_reply_t>(reply).get());
}

// Every area that a client reserves, partial struts first as EWMH asks.
QList<Reserved> reservedAreas(X11Connection& x) {
  xcb_connection_t* c = x.connection();
  const xcb_screen_t* screen = x.ewmh()->screens[x.screenNumber()];
  const QSize root(screen->width_in_pixels, screen->height_in_pixels);
  const QList<xcb_window_t> clients = x11::clientList(x);
  QList<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
  for (xcb_window_t w : clients) {
    cookies << std::pair{xcb_get_property(c, 0, w, x.ewmh()->_NET_WM_STRUT_PARTIAL, XCB_ATOM_CARDINAL, 0, 12),
                         xcb_get_property(c, 0, w, x.ewmh()->_NET_WM_STRUT, XCB_ATOM_CARDINAL, 0, 4)};
  }
  QList<Reserved> areas;
  for (const auto& [partial, whole] : cookies) {
    QList<uint32_t> values = cardinals(xcb_get_property_reply(c, partial, nullptr));
    const QList<uint32_t> plain = cardinals(xcb_get_property_reply(c, whole, nullptr));
    if (values.size() < 12) values = plain;
    areas << reservedAreas(values, root);
  }
  return areas;
}

// The window manager's own work area on the current desktop, asked for with
// the current desktop.
std::optional<QRect> workArea(X11Connection& x, xcb_get_property_cookie_t desktopAsked,
                              xcb_get_property_cookie_t areasAsked) {
  xcb_ewmh_connection_t* e = x.ewmh();
  uint32_t desktop = 0;
  if (!xcb_ewmh_get_current_desktop_reply(e, desktopAsked, &desktop, nullptr)) desktop = 0;
  xcb_ewmh_get_workarea_reply_t areas;
  if (!xcb_ewmh_get_workarea_reply(e, areasAsked, &areas, nullptr)) return std::nullopt;
  std::optional<QRect> out;
  if (desktop < areas.workarea_len) {
    const xcb_ewmh_geometry_t& g = areas.workarea[desktop];
    out = QRect(int(g.x), int(g.y), int(g.width), int(g.height));
  }
  xcb_ewmh_get_workarea_reply_wipe(&areas);
  return out;
}

// The monitor less every reserved area that reaches into it.
QRect visiblePart(const QRect& monitor, const QList<Reserved>& reserved) {
  int left = monitor.left(), right = monitor.right(), top = monitor.top(), bottom = monitor.bottom();
  for (const auto& [edge, area] : reserved) {
    if (!area.intersects(monitor)) continue;
    switch (edge) {
      case Reserved::Left: left = std::max(left, area.right() + 1); break;
      case Reserved::Right: right = std::min(right, area.left() - 1); break;
      case Reserved::Top: top = std::max(top, area.bottom() + 1); break;
      case Reserved::Bottom: bottom = std::min(bottom, area.top() - 1); break;
    }
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

QtMonitors::QtMonitors(X11Connection* x, QObject* parent) : Monitors(parent), x_(x) {}

QPoint QtMonitors::globalOrigin() {
  if (!haveScreens() || !QGuiApplication::primaryScreen()) return {};
  return QGuiApplication::primaryScreen()->geometry().topLeft();
}

QString QtMonitors::nameFor(const QString& maker, const QString& model, const QString& connector) {
  const QString m = maker.trimmed();
  const QString n = model.trimmed();
  if (n.isEmpty()) return m.isEmpty() ? connector : m;
  // Models often begin with their maker's name already.
  if (m.isEmpty() || n.startsWith(m, Qt::CaseInsensitive)) return n;
  return m + u' ' + n;
}

QList<Monitor> QtMonitors::monitors() { return read(ask()); }

QtMonitors::Asked QtMonitors::ask() {
  Asked asked;
  asked.x11 = haveScreens() && X11Connection::usable(x_);
  if (!asked.x11) return asked;
  for (const QScreen* screen : QGuiApplication::screens())
    asked.shape << std::tuple{screen->name(), screen->geometry(), screen->devicePixelRatio()};
  if (asked.shape != randrShape_) asked.randr = x11::askRandr(*x_, randr15_);
  if (QGuiApplication::screens().size() == 1) {
    xcb_ewmh_connection_t* e = x_->ewmh();
    asked.workArea = std::pair{xcb_ewmh_get_current_desktop(e, x_->screenNumber()),
                               xcb_ewmh_get_workarea(e, x_->screenNumber())};
  }
  return asked;
}

void QtMonitors::forget(const Asked& asked) {
  if (!asked.x11 || !X11Connection::usable(x_)) return;
  xcb_connection_t* c = x_->connection();
  if (asked.randr) {
    if (asked.randr->version) xcb_discard_reply(c, asked.randr->version);
    if (asked.randr->monitors) xcb_discard_reply(c, asked.randr->monitors);
  }
  if (asked.workArea) x11::forget(c, asked.workArea->first, asked.workArea->second);
}

QList<Monitor> QtMonitors::read(const Asked& asked) {
  if (!haveScreens()) return {};
  QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* primary = QGuiApplication::primaryScreen();
  if (screens.removeOne(primary)) screens.prepend(primary);

  const bool x11 = asked.x11 && X11Connection::usable(x_);
  QList<Reserved> reserved;
  std::optional<QRect> area;
  QList<x11::RandrMonitor> exact;
  if (x11 && asked.randr) {
    randr_ = x11::readRandr(*x_, *asked.randr, randr15_);
    // A server that did not answer is asked again.
    if (randr15_) randrShape_ = asked.shape;
  }
  if (x11) exact = randr_;
  if (x11 && asked.workArea) area = workArea(*x_, asked.workArea->first, asked.workArea->second);
  if (x11 && !area) reserved = reservedAreas(*x_);

  const QPoint origin = globalOrigin();
  QList<Monitor> out;
  for (QScreen* screen : screens) {
    Monitor m;
    m.name = nameFor(screen->manufacturer(), screen->model(), screen->name());
    const QRect frame = deviceFrame(screen, exact);
    m.frame = frame.translated(-origin);
    const QRect visible = area ? frame.intersected(*area) : visiblePart(frame, reserved);
    m.visibleFrame = (visible.isEmpty() ? frame : visible).translated(-origin);
    m.scale = screen->devicePixelRatio();
    m.isMain = screen == primary;
    out << m;
  }
  return out;
}

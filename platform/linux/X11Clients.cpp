#include "platform/linux/X11Clients.h"

#include "platform/linux/DesktopEntries.h"
#include "platform/linux/X11Connection.h"

#include <QCoreApplication>

#include <array>

namespace x11 {

QByteArray bytes(const xcb_get_property_reply_t* reply) {
  if (!reply || reply->type == XCB_ATOM_NONE) return {};
  return QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
}

QList<uint32_t> longs(const xcb_get_property_reply_t* reply) {
  QList<uint32_t> out;
  if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 32) return out;
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
  const int n = xcb_get_property_value_length(reply) / 4;
  for (int i = 0; i < n; ++i) out << values[i];
  return out;
}

xcb_get_property_cookie_t askActiveWindow(X11Connection& x) {
  return xcb_ewmh_get_active_window(x.ewmh(), x.screenNumber());
}

std::optional<xcb_window_t> readActiveWindow(X11Connection& x, xcb_get_property_cookie_t asked) {
  xcb_window_t active = XCB_WINDOW_NONE;
  if (!xcb_ewmh_get_active_window_reply(x.ewmh(), asked, &active, nullptr) || active == XCB_WINDOW_NONE)
    return std::nullopt;
  return active;
}

std::optional<xcb_window_t> activeWindow(X11Connection& x) { return readActiveWindow(x, askActiveWindow(x)); }

std::optional<X11Client> activeClient(X11Connection& x) {
  const auto active = activeWindow(x);
  if (!active) return std::nullopt;
  return readClient(x, askClient(x, *active));
}

QList<xcb_window_t> clientList(X11Connection& x) {
  QList<xcb_window_t> out;
  xcb_ewmh_get_windows_reply_t list;
  if (!xcb_ewmh_get_client_list_reply(x.ewmh(), xcb_ewmh_get_client_list(x.ewmh(), x.screenNumber()), &list,
                                      nullptr)) {
    return out;
  }
  for (uint32_t i = 0; i < list.windows_len; ++i) out << list.windows[i];
  xcb_ewmh_get_windows_reply_wipe(&list);
  return out;
}

ClientAsked askClient(X11Connection& x, xcb_window_t w) {
  xcb_ewmh_connection_t* e = x.ewmh();
  const std::array<std::pair<xcb_atom_t, xcb_atom_t>, ClientAsked::count> asked = {{
      {e->_NET_WM_PID, XCB_ATOM_CARDINAL},
      {XCB_ATOM_WM_CLASS, XCB_ATOM_STRING},
      {x.atom("_GTK_APPLICATION_ID"), e->UTF8_STRING},
      {e->_NET_WM_WINDOW_TYPE, XCB_ATOM_ATOM},
      {e->_NET_WM_STATE, XCB_ATOM_ATOM},
      {x.atom("WM_STATE"), x.atom("WM_STATE")},
      {XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW},
  }};
  ClientAsked out;
  out.window = w;
  for (size_t i = 0; i < asked.size(); ++i)
    out.cookies[i] = xcb_get_property(x.connection(), 0, w, asked[i].first, asked[i].second, 0, 64);
  return out;
}

void forget(X11Connection& x, const ClientAsked& asked) {
  for (const xcb_get_property_cookie_t& cookie : asked.cookies) forget(x.connection(), cookie);
}

std::optional<X11Client> readClient(X11Connection& x, const ClientAsked& asked) {
  xcb_connection_t* c = x.connection();
  xcb_ewmh_connection_t* e = x.ewmh();
  std::array<Reply<xcb_get_property_reply_t>, ClientAsked::count> r;
  for (size_t i = 0; i < r.size(); ++i) r[i].reset(xcb_get_property_reply(c, asked.cookies[i], nullptr));
  if (!r[1]) return std::nullopt;  // the window is gone
  X11Client client;
  client.window = asked.window;
  if (const QList<uint32_t> pid = longs(r[0].get()); !pid.isEmpty()) client.pid = pid.first();
  // WM_CLASS is two NUL-terminated Latin-1 strings: instance, then class.
  const QList<QByteArray> names = bytes(r[1].get()).split('\0');
  client.instance = QString::fromLatin1(names.value(0));
  client.className = QString::fromLatin1(names.value(1));
  client.appId = QString::fromUtf8(bytes(r[2].get()));
  // The first type we know wins; with none, a transient window is a dialog.
  client.kind = bytes(r[6].get()).isEmpty() ? X11Client::Kind::Normal : X11Client::Kind::Other;
  for (uint32_t type : longs(r[3].get())) {
    if (type == e->_NET_WM_WINDOW_TYPE_NORMAL) client.kind = X11Client::Kind::Normal;
    else if (type == e->_NET_WM_WINDOW_TYPE_DOCK) client.kind = X11Client::Kind::Dock;
    else if (type == e->_NET_WM_WINDOW_TYPE_DESKTOP) client.kind = X11Client::Kind::Desktop;
    else if (type == e->_NET_WM_WINDOW_TYPE_DIALOG || type == e->_NET_WM_WINDOW_TYPE_UTILITY ||
             type == e->_NET_WM_WINDOW_TYPE_TOOLBAR || type == e->_NET_WM_WINDOW_TYPE_MENU ||
             type == e->_NET_WM_WINDOW_TYPE_SPLASH)
      client.kind = X11Client::Kind::Other;
    else continue;
    break;
  }
  client.skipTaskbar = longs(r[4].get()).contains(e->_NET_WM_STATE_SKIP_TASKBAR);
  const QList<uint32_t> state = longs(r[5].get());
  client.iconic = !state.isEmpty() && state.first() == XCB_ICCCM_WM_STATE_ICONIC;
  return client;
}

QList<X11Client> describe(X11Connection& x, const QList<xcb_window_t>& windows) {
  // Every request first, then every reply: one wait for the server, not one per property.
  QList<ClientAsked> asked;
  asked.reserve(windows.size());
  for (xcb_window_t w : windows) asked << askClient(x, w);
  QList<X11Client> out;
  for (const ClientAsked& one : asked) {
    if (auto client = readClient(x, one)) out << *client;
  }
  return out;
}

std::optional<RunningApp> programOf(const X11Client& client, DesktopEntries& entries) {
  const QString className = client.className.isEmpty() ? client.instance : client.className;
  RunningApp app;
  if (auto entry = entries.find(client.instance, client.className, client.appId)) {
    app.identifier = entry->id;
    app.name = entry->name;
  } else if (!className.isEmpty()) {
    app.identifier = app.name = className;
  } else if (client.pid == 0) {
    return std::nullopt;
  }
  app.pid = client.pid;
  app.isThisProgram = client.pid != 0 && qint64(client.pid) == QCoreApplication::applicationPid();
  return app;
}

bool belongsTo(const X11Client& client, const RunningApp& app, DesktopEntries& entries) {
  const auto program = programOf(client, entries);
  return program && program->isSame(app);
}

}  // namespace x11

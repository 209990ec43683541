#include "platform/linux/X11Workspace.h"

#include "platform/linux/X11Clients.h"
#include "platform/linux/X11Connection.h"

#include <QHash>

#include <algorithm>

namespace {

// The windows that say whether a program is hidden: its normal ones, or all
// when it has none.
bool allIconic(const QList<X11Client>& windows) {
  const bool anyNormal = std::any_of(windows.cbegin(), windows.cend(),
                                     [](const X11Client& w) { return w.kind == X11Client::Kind::Normal; });
  return std::all_of(windows.cbegin(), windows.cend(), [&](const X11Client& w) {
    return w.iconic || (anyNormal && w.kind != X11Client::Kind::Normal);
  });
}

}  // namespace

X11Workspace::X11Workspace(X11Connection* x, DesktopEntries& entries, QObject* parent)
    : Workspace(parent), x_(x), entries_(entries) {}

std::optional<RunningApp> X11Workspace::frontmostApplication() const {
  X11Connection* x = X11Connection::usable(x_);
  if (!x) return std::nullopt;
  // A desktop or a panel in front still names its program; it is no window to move (X11WindowControl).
  const std::optional<X11Client> window = x11::activeClient(*x);
  if (!window) return std::nullopt;
  auto app = x11::programOf(*window, entries_);
  if (!app) return std::nullopt;
  app->active = true;
  app->regular = window->kind == X11Client::Kind::Normal && !window->skipTaskbar;
  return app;
}

QList<RunningApp> X11Workspace::runningApplications() const {
  X11Connection* x = X11Connection::usable(x_);
  if (!x) return {};
  const auto active = x11::activeWindow(*x);
  QList<RunningApp> apps;
  QList<QList<X11Client>> windowsOf;
  QHash<QString, qsizetype> indexOf;  // by process, or by program for windows that name no process
  for (const X11Client& window : x11::describe(*x, x11::clientList(*x))) {
    if (window.isFurniture()) continue;
    auto app = x11::programOf(window, entries_);
    if (!app) continue;
    const QString key = window.pid ? QString::number(window.pid) : u'#' + app->identifier;
    auto it = indexOf.constFind(key);
    if (it == indexOf.cend()) {
      it = indexOf.insert(key, apps.size());
      apps << *app;
      windowsOf << QList<X11Client>{};
    }
    RunningApp& known = apps[*it];
    // A process is named after its first ordinary window.
    const bool ordinary = window.kind == X11Client::Kind::Normal && !window.skipTaskbar;
    if (ordinary && !known.regular) {
      known.identifier = app->identifier;
      known.name = app->name;
    }
    known.regular |= ordinary;
    known.active |= active && *active == window.window;
    windowsOf[*it] << window;
  }
  for (qsizetype i = 0; i < apps.size(); ++i) apps[i].hidden = allIconic(windowsOf[i]);
  return apps;
}

void X11Workspace::hide(const RunningApp& app) {
  X11Connection* x = X11Connection::usable(x_);
  if (!x) return;
  const xcb_atom_t changeState = x->atom("WM_CHANGE_STATE");
  for (const X11Client& window : x11::describe(*x, x11::clientList(*x))) {
    if (window.iconic || window.isFurniture() || !x11::belongsTo(window, app, entries_)) continue;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window.window;
    message.type = changeState;
    message.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC;
    xcb_send_event(x->connection(), 0, x->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  }
  xcb_flush(x->connection());
}

void X11Workspace::unhide(const RunningApp& app) {
  X11Connection* x = X11Connection::usable(x_);
  if (!x) return;
  for (const X11Client& window : x11::describe(*x, x11::clientList(*x))) {
    // Checked and then let go, so a window that went meanwhile leaves no error waiting.
    if (window.iconic && x11::belongsTo(window, app, entries_))
      xcb_discard_reply(x->connection(), xcb_map_window_checked(x->connection(), window.window).sequence);
  }
  xcb_flush(x->connection());
}

#pragma once

#include "platform/Workspace.h"

#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

class DesktopEntries;
class X11Connection;

// What a top-level window of another client tells about itself and its program.
struct X11Client {
  enum class Kind { Normal, Dock, Desktop, Other };

  xcb_window_t window = 0;
  uint32_t pid = 0;  // _NET_WM_PID; 0 when not set
  QString instance, className;  // WM_CLASS
  QString appId;  // _GTK_APPLICATION_ID: the desktop-entry id a toolkit may give
  Kind kind = Kind::Normal;  // _NET_WM_WINDOW_TYPE, by ICCCM's default when not set
  bool skipTaskbar = false;
  bool iconic = false;  // ICCCM WM_STATE is IconicState

  // A desktop or a panel: the desktop's own, no window of a program's to move or hide.
  bool isFurniture() const { return kind == Kind::Dock || kind == Kind::Desktop; }
};

// Reading the windows of an EWMH desktop; every call a few pipelined requests.
namespace x11 {

// A reply of xcb's, freed when it goes.
struct FreeReply {
  void operator()(void* reply) const { free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// A property's value as bytes, or as 32-bit values; empty when it is not set.
QByteArray bytes(const xcb_get_property_reply_t* reply);
QList<uint32_t> longs(const xcb_get_property_reply_t* reply);

// Lets replies asked for go unread.
template <typename... Cookies>
void forget(xcb_connection_t* c, const Cookies&... cookies) {
  (xcb_discard_reply(c, cookies.sequence), ...);
}

std::optional<xcb_window_t> activeWindow(X11Connection& x);
// The same in two steps, for a caller that asks for more before it waits.
xcb_get_property_cookie_t askActiveWindow(X11Connection& x);
std::optional<xcb_window_t> readActiveWindow(X11Connection& x, xcb_get_property_cookie_t asked);
// The window of _NET_ACTIVE_WINDOW, described; nothing when none is active or it has gone.
std::optional<X11Client> activeClient(X11Connection& x);
// _NET_CLIENT_LIST: the managed windows, in the order they were mapped.
QList<xcb_window_t> clientList(X11Connection& x);
// One description per window that still exists, in the same order.
QList<X11Client> describe(X11Connection& x, const QList<xcb_window_t>& windows);
// One window's description in two steps: asked, then read (or forgotten).
struct ClientAsked {
  static constexpr size_t count = 7;
  xcb_window_t window = 0;
  std::array<xcb_get_property_cookie_t, count> cookies{};
};
ClientAsked askClient(X11Connection& x, xcb_window_t window);
// Nothing when the window has gone.
std::optional<X11Client> readClient(X11Connection& x, const ClientAsked& asked);
void forget(X11Connection& x, const ClientAsked& asked);

// The program of a window: named by its desktop entry, else by its class; this
// program when the window carries our own process id. Its state fields are left
// for the caller. Nothing when the window names no program at all.
std::optional<RunningApp> programOf(const X11Client& client, DesktopEntries& entries);
// Whether the window is one of `app`'s (RunningApp::isSame).
bool belongsTo(const X11Client& client, const RunningApp& app, DesktopEntries& entries);

}  // namespace x11

#include "spices/Crimble/linux/X11Panel.h"

#include "platform/linux/X11TaskLists.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

xcb_connection_t* qtConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const QByteArray& name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
  const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return a;
}

}  // namespace

bool X11Panel::compositorRuns() {
  xcb_connection_t* c = qtConnection();
  if (!c) return false;
  // Qt's windows go on the connection's default screen.
  int screen = 0;
  if (const QByteArray display = qgetenv("DISPLAY"); display.contains('.')) {
    screen = display.mid(display.lastIndexOf('.') + 1).toInt();
  }
  const xcb_atom_t selection = atom(c, "_NET_WM_CM_S" + QByteArray::number(screen));
  if (selection == XCB_ATOM_NONE) return false;
  xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
  const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
  std::free(reply);
  return owned;
}

void X11Panel::floatEverywhere(WId window) {
  xcb_connection_t* c = qtConnection();
  if (!c) return;
  keepOutOfTaskLists(window, true);
  const uint32_t everyWorkspace = 0xFFFFFFFF;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), atom(c, "_NET_WM_DESKTOP"),
                      XCB_ATOM_CARDINAL, 32, 1, &everyWorkspace);
  xcb_flush(c);
}

#pragma once

#include <QWindow>

// What the shelf's window asks of an X11 window manager (EWMH), on Qt's own
// connection so that it reaches the server before Qt maps the window. Under
// any other platform both do nothing.
namespace X11Panel {

// Whether a compositing manager runs on the window's screen (it owns the
// _NET_WM_CM_S<n> selection): only then do transparent pixels show what is behind.
bool compositorRuns();

// For a window not yet mapped: above the other windows, out of the taskbar
// and the pager, and on every workspace (_NET_WM_DESKTOP 0xFFFFFFFF;
// _NET_WM_STATE_STICKY only holds a window still while a viewport scrolls).
void floatEverywhere(WId window);

}  // namespace X11Panel

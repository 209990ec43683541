#pragma once

#include <QWindow>

// Keeps one of our own windows out of the desktop's task lists and pagers
// (_NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER), which Qt sets for
// no window flags. Call it before every show: the window manager drops a
// window's _NET_WM_STATE when the window is hidden, and Qt keeps what it finds
// there when it maps the window again. `above` also keeps it above other
// windows (_NET_WM_STATE_ABOVE). Does nothing off X11.
void keepOutOfTaskLists(WId window, bool above = false);
inline void keepOutOfTaskLists(QWindow& window) { keepOutOfTaskLists(window.winId()); }

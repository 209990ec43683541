// Another program for the desktop tests: maps top-level windows as an ordinary
// X client would, with the class, title, pid and hints the test asks for, and
// keeps them until its standard input closes or it is killed. Prints each
// window's id once the window manager has mapped it.
//
//   probeprogram --class inst,Class [--title T] [--wm-name-only] [--pid N]
//                [--geometry WxH+X+Y] [--windows N] [--maximize]
//                [--gtk-extents l,r,t,b] [--type normal|dock|desktop|dialog]
//                [--strut l,r,t,b,ls,le,rs,re,ts,te,bs,be] [--skip-taskbar]
//                [--gtk-app-id ID] [--fixed-size] [--increments W,H]
//
// --fixed-size keeps the window at its size (minimum = maximum size hints);
// --increments lets it grow only in steps, as a terminal does by its cells.
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
  std::string instance = "probe", className = "Probe", title = "Probe", type = "normal", gtkAppId;
  bool wmNameOnly = false, maximize = false, skipTaskbar = false, fixedSize = false;
  long pid = getpid();
  int x = 100, y = 100, width = 400, height = 300, windows = 1;
  std::vector<uint32_t> gtkExtents, strut, increments;
};

std::vector<uint32_t> numbers(const char* text) {
  std::vector<uint32_t> out;
  for (const char* p = text; *p;) {
    char* end = nullptr;
    out.push_back(static_cast<uint32_t>(std::strtoul(p, &end, 10)));
    p = *end ? end + 1 : end;
  }
  return out;
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (arg == "--class") {
      const std::string v = value;
      o.instance = v.substr(0, v.find(','));
      o.className = v.substr(v.find(',') + 1);
      ++i;
    } else if (arg == "--title") {
      o.title = value, ++i;
    } else if (arg == "--wm-name-only") {
      o.wmNameOnly = true;
    } else if (arg == "--pid") {
      o.pid = std::atol(value), ++i;
    } else if (arg == "--geometry") {
      std::sscanf(value, "%dx%d+%d+%d", &o.width, &o.height, &o.x, &o.y), ++i;
    } else if (arg == "--windows") {
      o.windows = std::atoi(value), ++i;
    } else if (arg == "--maximize") {
      o.maximize = true;
    } else if (arg == "--gtk-extents") {
      o.gtkExtents = numbers(value), ++i;
    } else if (arg == "--type") {
      o.type = value, ++i;
    } else if (arg == "--strut") {
      o.strut = numbers(value), ++i;
    } else if (arg == "--skip-taskbar") {
      o.skipTaskbar = true;
    } else if (arg == "--gtk-app-id") {
      o.gtkAppId = value, ++i;
    } else if (arg == "--fixed-size") {
      o.fixedSize = true;
    } else if (arg == "--increments") {
      o.increments = numbers(value), ++i;
    }
  }
  return o;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(r);
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(c)) return 1;
  xcb_ewmh_connection_t ewmh;
  if (!xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr)) return 1;
  xcb_screen_t* screen = ewmh.screens[screenNumber];

  std::vector<xcb_window_t> windows;
  for (int n = 0; n < o.windows; ++n) {
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {screen->black_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, int16_t(o.x), int16_t(o.y), uint16_t(o.width),
                      uint16_t(o.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const std::string wmClass = o.instance + '\0' + o.className + '\0';
    xcb_icccm_set_wm_class(c, w, uint32_t(wmClass.size()), wmClass.data());
    xcb_icccm_set_wm_name(c, w, XCB_ATOM_STRING, 8, uint32_t(o.title.size()), o.title.data());
    if (!o.wmNameOnly) xcb_ewmh_set_wm_name(&ewmh, w, uint32_t(o.title.size()), o.title.data());
    if (o.pid > 0) xcb_ewmh_set_wm_pid(&ewmh, w, uint32_t(o.pid));
    // The position asked for is honoured, as a program restoring its layout would have it.
    xcb_size_hints_t hints{};
    xcb_icccm_size_hints_set_position(&hints, 1, o.x, o.y);
    xcb_icccm_size_hints_set_size(&hints, 1, o.width, o.height);
    if (o.fixedSize) {
      xcb_icccm_size_hints_set_min_size(&hints, o.width, o.height);
      xcb_icccm_size_hints_set_max_size(&hints, o.width, o.height);
    }
    if (o.increments.size() == 2) {
      // As a terminal: a base (its padding) and then whole cells.
      xcb_icccm_size_hints_set_base_size(&hints, 4, 4);
      xcb_icccm_size_hints_set_resize_inc(&hints, int32_t(o.increments[0]), int32_t(o.increments[1]));
    }
    xcb_icccm_set_wm_normal_hints(c, w, &hints);
    xcb_atom_t type = ewmh._NET_WM_WINDOW_TYPE_NORMAL;
    if (o.type == "dock") type = ewmh._NET_WM_WINDOW_TYPE_DOCK;
    if (o.type == "desktop") type = ewmh._NET_WM_WINDOW_TYPE_DESKTOP;
    if (o.type == "dialog") type = ewmh._NET_WM_WINDOW_TYPE_DIALOG;
    xcb_ewmh_set_wm_window_type(&ewmh, w, 1, &type);
    if (o.skipTaskbar) xcb_ewmh_set_wm_state(&ewmh, w, 1, &ewmh._NET_WM_STATE_SKIP_TASKBAR);
    if (o.gtkExtents.size() == 4) {
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_GTK_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4,
                          o.gtkExtents.data());
    }
    if (o.strut.size() == 12) {
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, ewmh._NET_WM_STRUT_PARTIAL, XCB_ATOM_CARDINAL, 32, 12,
                          o.strut.data());
    }
    if (!o.gtkAppId.empty()) {
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_GTK_APPLICATION_ID"), ewmh.UTF8_STRING, 8,
                          uint32_t(o.gtkAppId.size()), o.gtkAppId.data());
    }
    xcb_map_window(c, w);
    windows.push_back(w);
  }
  xcb_flush(c);

  size_t mapped = 0;
  pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        if (mapped < windows.size() && w == windows[mapped]) {
          if (o.maximize) {
            xcb_ewmh_request_change_wm_state(&ewmh, screenNumber, w, XCB_EWMH_WM_STATE_ADD,
                                             ewmh._NET_WM_STATE_MAXIMIZED_VERT, ewmh._NET_WM_STATE_MAXIMIZED_HORZ,
                                             XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
            xcb_flush(c);
          }
          std::printf("%u\n", w);
          std::fflush(stdout);
          ++mapped;
        }
      }
      free(event);
    }
    if (xcb_connection_has_error(c)) return 1;
    if (poll(fds, 2, -1) < 0) return 1;
    if (fds[1].revents & (POLLIN | POLLHUP)) {
      char buffer[64];
      if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
    }
  }
  xcb_ewmh_connection_wipe(&ewmh);
  xcb_disconnect(c);
  return 0;
}

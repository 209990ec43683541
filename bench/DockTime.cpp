// Times a tray program from its exec to its icon docked in the tray:
//
//   bench_dock_time <WM_CLASS instance> <result file> <program> [arguments...]
//
// Watches the X server for the program's window moving into the tray panel's
// window tree (trayer's), then writes the milliseconds to the result file.
// The process itself becomes the program (the watch goes on in a child), so
// the caller's $! is the program's pid.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <fcntl.h>
#include <sys/prctl.h>
#include <csignal>
#include <unistd.h>

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The instance half of WM_CLASS, empty when unset.
std::string instanceOf(xcb_connection_t* c, xcb_window_t w) {
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr),
      &std::free);
  if (!r || xcb_get_property_value_length(r.get()) <= 0) return {};
  const char* v = static_cast<const char*>(xcb_get_property_value(r.get()));
  return std::string(v, strnlen(v, size_t(xcb_get_property_value_length(r.get()))));
}

// The WM_CLASS class half.
std::string classOf(xcb_connection_t* c, xcb_window_t w) {
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64), nullptr),
      &std::free);
  if (!r) return {};
  const int n = xcb_get_property_value_length(r.get());
  const char* v = static_cast<const char*>(xcb_get_property_value(r.get()));
  const size_t first = strnlen(v, size_t(n));
  if (int(first) + 1 >= n) return {};
  return std::string(v + first + 1, strnlen(v + first + 1, size_t(n) - first - 1));
}

// trayer's panel: a top-level (or a frame's child) of class "trayer".
xcb_window_t findPanel(xcb_connection_t* c, xcb_window_t w, int depth) {
  if (classOf(c, w) == "trayer") return w;
  if (depth == 0) return 0;
  Reply<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
  if (!t) return 0;
  const xcb_window_t* kids = xcb_query_tree_children(t.get());
  for (int i = 0; i < xcb_query_tree_children_length(t.get()); ++i) {
    if (xcb_window_t found = findPanel(c, kids[i], depth - 1)) return found;
  }
  return 0;
}

bool inside(xcb_connection_t* c, xcb_window_t w, xcb_window_t ancestor, xcb_window_t root) {
  while (w && w != root) {
    if (w == ancestor) return true;
    Reply<xcb_query_tree_reply_t> t(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
    if (!t) return false;
    w = t->parent;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_dock_time <WM_CLASS instance> <result file> <program> [arguments...]\n");
    return 2;
  }
  const std::string name = argv[1];
  const char* result = argv[2];
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "bench_dock_time: no X display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_window_t panel = findPanel(c, root, 3);
  if (!panel) {
    std::fprintf(stderr, "bench_dock_time: no trayer panel\n");
    return 1;
  }
  // A tray icon starts as a child of the root and leaves it for the panel:
  // the root's substructure reports that move.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

  // The program must not inherit the watch's connection.
  fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);
  const pid_t program = getpid();
  const double start = nowMs();
  const pid_t watcher = fork();
  if (watcher < 0) return 1;
  if (watcher > 0) {
    // The parent becomes the program; the child holds the connection.
    execvp(argv[3], argv + 3);
    std::perror("bench_dock_time: exec");
    return 127;
  }
  // The watch ends with the program, and gives up after half a minute.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != program) return 1;
  alarm(30);
  while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
    const bool reparent = (e->response_type & 0x7f) == XCB_REPARENT_NOTIFY;
    const auto* r = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
    const bool ours = reparent && r->parent != root && instanceOf(c, r->window) == name &&
                      inside(c, r->parent, panel, root);
    std::free(e);
    if (!ours) continue;
    const double ms = nowMs() - start;
    if (FILE* f = std::fopen(result, "w")) {
      std::fprintf(f, "%.1f\n", ms);
      std::fclose(f);
    }
    return 0;
  }
  return 1;
}

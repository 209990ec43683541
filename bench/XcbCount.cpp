// Counts a program's X requests and the ones it waits on (steam.sh), loaded
// with LD_PRELOAD: every request goes through xcb_send_request_with_fds64, and
// a synchronous round trip is a wait for a reply or a checked request. Counts
// are kept per second of the program's life and written at exit to
// $ORVIK_XCB_COUNT ("second requests waits" per line, plus the waits' opcodes).
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

namespace {

constexpr int span = 4096;  // seconds
std::atomic<unsigned> requests[span];
std::atomic<unsigned> waits[span];
timespec started{};

// What each recent request was, by sequence number, to name the waited ones.
struct Sent {
  const char* extension;  // null for the core protocol
  unsigned opcode;        // the minor opcode of an extension's request
};
constexpr unsigned ring = 4096;
Sent sent[ring];
struct Tally {
  const char* extension;
  unsigned opcode;
  unsigned count;
};
Tally tallies[64];
int tallyCount = 0;

int second() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  const long s = long(t.tv_sec - started.tv_sec);
  return s < 0 ? 0 : s >= span ? span - 1 : int(s);
}

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void begin() { clock_gettime(CLOCK_MONOTONIC, &started); }

__attribute__((destructor)) void end() {
  const char* path = std::getenv("ORVIK_XCB_COUNT");
  FILE* f = path ? std::fopen(path, "w") : nullptr;
  if (!f) return;
  int last = 0;
  for (int s = 0; s < span; ++s) {
    if (requests[s] || waits[s]) last = s;
  }
  for (int s = 0; s <= last; ++s) std::fprintf(f, "%d %u %u\n", s, requests[s].load(), waits[s].load());
  for (int i = 0; i < tallyCount; ++i) {
    const Tally& t = tallies[i];
    std::fprintf(f, "# waits on %s request %u: %u\n", t.extension ? t.extension : "core", t.opcode, t.count);
  }
  std::fclose(f);
}

// Waits come from the thread that talks to the server (the main one).
void waited(uint64_t sequence) {
  waits[second()]++;
  const Sent what = sent[sequence % ring];
  for (int i = 0; i < tallyCount; ++i) {
    if (tallies[i].extension == what.extension && tallies[i].opcode == what.opcode) {
      ++tallies[i].count;
      return;
    }
  }
  if (tallyCount < 64) tallies[tallyCount++] = {what.extension, what.opcode, 1};
}

}  // namespace

extern "C" {

uint64_t xcb_send_request_with_fds64(xcb_connection_t* c, int flags, struct iovec* vector,
                                     const xcb_protocol_request_t* request, unsigned int fds, int* fd) {
  static auto next = real<uint64_t (*)(xcb_connection_t*, int, iovec*, const xcb_protocol_request_t*,
                                       unsigned int, int*)>("xcb_send_request_with_fds64");
  requests[second()]++;
  const uint64_t sequence = next(c, flags, vector, request, fds, fd);
  sent[sequence % ring] = {request->ext ? request->ext->name : nullptr, request->opcode};
  return sequence;
}

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int sequence, xcb_generic_error_t** e) {
  static auto next = real<void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**)>("xcb_wait_for_reply");
  waited(sequence);
  return next(c, sequence, e);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t sequence, xcb_generic_error_t** e) {
  static auto next = real<void* (*)(xcb_connection_t*, uint64_t, xcb_generic_error_t**)>("xcb_wait_for_reply64");
  waited(sequence);
  return next(c, sequence, e);
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
  static auto next = real<xcb_generic_error_t* (*)(xcb_connection_t*, xcb_void_cookie_t)>("xcb_request_check");
  waited(cookie.sequence);
  return next(c, cookie);
}

}  // extern "C"

#include "platform/tests/XcbRoundTrips.h"

#include <xcb/xcbext.h>

#include <dlfcn.h>

#include <atomic>
#include <thread>

namespace {

std::atomic<xcb_connection_t*> watched{nullptr};
std::thread::id watcher;
uint64_t lastSent = 0;  // the sequence of the newest request
uint64_t answered = 0;  // the newest request sent by the time of the last round trip
int trips = 0;
int sent = 0;

bool counts(xcb_connection_t* c) { return c && c == watched.load() && std::this_thread::get_id() == watcher; }

void waitingFor(xcb_connection_t* c, uint64_t sequence) {
  if (!counts(c)) return;
  // Whatever was sent by then went out with that wait, and came back with it.
  if (sequence > answered) {
    ++trips;
    answered = lastSent;
  }
}

// A 32-bit sequence widened against the newest one sent.
uint64_t widen(unsigned int sequence) {
  uint64_t wide = (lastSent & ~uint64_t(0xffffffff)) | sequence;
  if (wide > lastSent) wide -= uint64_t(1) << 32;
  return wide;
}

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace xcbcount {

void watch(xcb_connection_t* c) {
  watcher = std::this_thread::get_id();
  lastSent = answered = 0;
  trips = sent = 0;
  watched = c;
}
int roundTrips() { return trips; }
int requests() { return sent; }

}  // namespace xcbcount

extern "C" {

uint64_t xcb_send_request_with_fds64(xcb_connection_t* c, int flags, struct iovec* vector,
                                     const xcb_protocol_request_t* request, unsigned int fds, int* fd) {
  static auto next = real<uint64_t (*)(xcb_connection_t*, int, iovec*, const xcb_protocol_request_t*,
                                       unsigned int, int*)>("xcb_send_request_with_fds64");
  const uint64_t sequence = next(c, flags, vector, request, fds, fd);
  if (counts(c)) {
    ++sent;
    // What was sent before watching began is not counted.
    if (answered == 0) answered = sequence - 1;
    lastSent = sequence;
  }
  return sequence;
}

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int sequence, xcb_generic_error_t** e) {
  static auto next = real<void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**)>("xcb_wait_for_reply");
  if (counts(c)) waitingFor(c, widen(sequence));
  return next(c, sequence, e);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t sequence, xcb_generic_error_t** e) {
  static auto next = real<void* (*)(xcb_connection_t*, uint64_t, xcb_generic_error_t**)>("xcb_wait_for_reply64");
  waitingFor(c, sequence);
  return next(c, sequence, e);
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
  static auto next = real<xcb_generic_error_t* (*)(xcb_connection_t*, xcb_void_cookie_t)>("xcb_request_check");
  if (counts(c)) waitingFor(c, widen(cookie.sequence));
  return next(c, cookie);
}

}  // extern "C"

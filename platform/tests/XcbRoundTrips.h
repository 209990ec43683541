#pragma once

#include <xcb/xcb.h>

// The round trips made on one X connection: the waits for a reply (or a
// checked request's answer) to a request sent after the last such wait began,
// each a turn of the server before the caller can go on. Replies to requests
// that went out together with an earlier wait's are read without one. Counted by taking
// xcb's own functions in the test's program (linked with exports, so that
// libxcb's calls find them first).
namespace xcbcount {

// Counts from zero on `c` alone, from the calling thread.
void watch(xcb_connection_t* c);
int roundTrips();
int requests();

}  // namespace xcbcount

// Another program that owns the CLIPBOARD selection, to read from. Says
// "owned" once it owns it, then "asked <target>" for every request, and runs
// until it loses the selection or is killed.
//   clipboard_owner serve <text>     answers TARGETS and UTF8_STRING
//   clipboard_owner secret <text>    the same, marked as a password manager marks it
//   clipboard_owner big <bytes>      ownerText(bytes), in INCR chunks
//   clipboard_owner vanish <bytes>   the same, but exits after the first chunk
//   clipboard_owner silent           never answers, as a program that hung
#include "platform/tests/OwnerText.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t chunkBytes = 128 * 1024;
xcb_connection_t* c = nullptr;

xcb_atom_t intern(const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

void notify(const xcb_selection_request_event_t* request, xcb_atom_t property) {
  xcb_selection_notify_event_t event{};
  event.response_type = XCB_SELECTION_NOTIFY;
  event.time = request->time;
  event.requestor = request->requestor;
  event.selection = request->selection;
  event.target = request->target;
  event.property = property;
  xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
}

void put(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const char* data, uint32_t bytes) {
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, type, 8, bytes, data);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string mode = argv[1];
  QByteArray text;
  if (mode == "serve" || mode == "secret") text = argc > 2 ? QByteArray(argv[2]) : QByteArray();
  if (mode == "big" || mode == "vanish") text = ownerText(argc > 2 ? std::atoll(argv[2]) : 0);
  const bool chunked = mode == "big" || mode == "vanish";

  c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t clipboard = intern("CLIPBOARD"), targets = intern("TARGETS"), utf8 = intern("UTF8_STRING"),
                   incr = intern("INCR"), hint = intern("x-kde-passwordManagerHint");
  xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
  xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
  if (!owner || owner->owner != window) return 1;
  std::free(owner);
  std::puts("owned");
  std::fflush(stdout);

  // The one INCR transfer under way.
  xcb_window_t requestor = 0;
  xcb_atom_t property = XCB_ATOM_NONE;
  uint32_t sent = 0;
  bool ended = false;
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_SELECTION_CLEAR) return 0;
    if (type == XCB_SELECTION_REQUEST && mode != "silent") {
      const auto* r = reinterpret_cast<xcb_selection_request_event_t*>(event);
      const xcb_atom_t prop = r->property == XCB_ATOM_NONE ? r->target : r->property;
      xcb_get_atom_name_reply_t* name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, r->target), nullptr);
      std::printf("asked %.*s\n", name ? xcb_get_atom_name_name_length(name) : 0, name ? xcb_get_atom_name_name(name) : "");
      std::fflush(stdout);
      std::free(name);
      if (r->target == targets) {
        const xcb_atom_t offered[] = {targets, utf8, hint};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, prop, XCB_ATOM_ATOM, 32, mode == "secret" ? 3 : 2,
                            offered);
        notify(r, prop);
      } else if (r->target == hint && mode == "secret") {
        put(r->requestor, prop, utf8, "secret", 6);
        notify(r, prop);
      } else if (r->target == utf8 && !chunked) {
        put(r->requestor, prop, utf8, text.constData(), static_cast<uint32_t>(text.size()));
        notify(r, prop);
      } else if (r->target == utf8) {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, r->requestor, XCB_CW_EVENT_MASK, &mask);
        const uint32_t size = static_cast<uint32_t>(text.size());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, prop, incr, 32, 1, &size);
        notify(r, prop);
        requestor = r->requestor;
        property = prop;
        sent = 0;
        ended = false;
      } else {
        notify(r, XCB_ATOM_NONE);
      }
      xcb_flush(c);
    } else if (type == XCB_PROPERTY_NOTIFY) {
      const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(event);
      // The requestor took the last chunk (or the size): the next one, or the end.
      if (p->window == requestor && p->atom == property && p->state == XCB_PROPERTY_DELETE && !ended) {
        if (mode == "vanish" && sent > 0) return 0;
        const uint32_t bytes = std::min<uint32_t>(chunkBytes, static_cast<uint32_t>(text.size()) - sent);
        put(requestor, property, utf8, text.constData() + sent, bytes);
        sent += bytes;
        ended = bytes == 0;
        xcb_flush(c);
      }
    }
    std::free(event);
  }
  return 0;
}

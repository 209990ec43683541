#include "platform/linux/TrayColourHint.h"

#include "platform/linux/X11Connection.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cstdlib>
#include <cstring>

TrayColourHint::TrayColourHint(QObject* parent) : QObject(parent), x_(X11Connection::open()) {
  if (!x_) return;
  xcb_connection_t* c = x_->connection();
  selection_ = x_->atom(("_NET_SYSTEM_TRAY_S" + QByteArray::number(x_->screenNumber())).constData());
  colours_ = x_->atom("_NET_SYSTEM_TRAY_COLORS");
  managerMessage_ = x_->atom("MANAGER");
  // A manager that starts announces itself to the root window's structure listeners.
  const uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, x_->root(), XCB_CW_EVENT_MASK, &rootMask);
  notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TrayColourHint::handleEvents);
  findManager();
  handleEvents();  // whatever came in with the replies
}

TrayColourHint::~TrayColourHint() = default;

void TrayColourHint::findManager() {
  xcb_connection_t* c = x_->connection();
  xcb_window_t manager = XCB_WINDOW_NONE;
  if (auto* reply = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection_), nullptr)) {
    manager = reply->owner;
    std::free(reply);
  }
  if (manager != XCB_WINDOW_NONE) {
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Gone already: the next manager announces itself.
    if (auto* error = xcb_request_check(c, xcb_change_window_attributes_checked(c, manager, XCB_CW_EVENT_MASK, &mask))) {
      std::free(error);
      manager = XCB_WINDOW_NONE;
    }
  }
  manager_ = manager;
  readHint();
}

void TrayColourHint::readHint() {
  std::optional<QColor> colour;
  if (manager_ != XCB_WINDOW_NONE) {
    // CARDINAL[12]: foreground, error, warning and success, each R, G, B in 0…65535.
    const auto raw = x_->property(manager_, colours_, XCB_ATOM_CARDINAL, 12);
    if (raw && raw->size() >= qsizetype(3 * sizeof(uint32_t))) {
      uint32_t rgb[3];
      std::memcpy(rgb, raw->constData(), sizeof rgb);
      const auto channel = [](uint32_t v) { return quint16(std::min<uint32_t>(v, 0xFFFF)); };
      colour = QColor::fromRgba64(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
    }
  }
  if (colour == foreground_) return;
  foreground_ = colour;
  emit changed();
}

void TrayColourHint::handleEvents() {
  xcb_connection_t* c = x_->connection();
  // Replies read while looking may bring more events: loop until none came.
  for (;;) {
    bool manager = false;
    bool hint = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      switch (event->response_type & 0x7F) {
        case XCB_PROPERTY_NOTIFY: {
          const auto* e = reinterpret_cast<xcb_property_notify_event_t*>(event);
          hint |= e->window == manager_ && e->atom == colours_;
          break;
        }
        case XCB_DESTROY_NOTIFY:
          manager |= reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == manager_;
          break;
        case XCB_CLIENT_MESSAGE: {
          const auto* e = reinterpret_cast<xcb_client_message_event_t*>(event);
          manager |= e->type == managerMessage_ && e->data.data32[1] == selection_;
          break;
        }
        default:
          break;
      }
      std::free(event);
    }
    if (xcb_connection_has_error(c)) {
      notifier_->setEnabled(false);  // the server is gone; its socket would stay readable
      return;
    }
    if (manager) {
      findManager();
    } else if (hint) {
      readHint();
    } else {
      return;
    }
  }
}

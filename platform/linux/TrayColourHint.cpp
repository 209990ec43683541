#include "platform/linux/TrayColourHint.h"

#include "platform/linux/X11Connection.h"

#include <QSocketNotifier>

#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
struct Freed {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Freed>;
}  // namespace

// One reading of the panel behind an icon, as its answers come in: where the
// icon sits in its parent and how large that parent is, then the parent's pixels.
struct TrayColourHint::Reading {
  enum class Stage { Placing, Imaging };
  Stage stage = Stage::Placing;
  unsigned int tree = 0;      // the icon's parent
  unsigned int placed = 0;    // the icon's place in it
  unsigned int parentSize = 0;
  unsigned int image = 0;
  int climbs = 0;             // windows passed on the way up to the panel's
  xcb_window_t parent = XCB_WINDOW_NONE;
  QRect icon;                 // in the parent
  QRect read;                 // the part of the parent asked for
  Reply<xcb_query_tree_reply_t> treeReply;
  Reply<xcb_get_geometry_reply_t> placedReply;
};

// The way up from an icon's window to the root's child that holds it, a
// query at a time.
struct TrayColourHint::Climb {
  xcb_window_t at = XCB_WINDOW_NONE;
  unsigned int tree = 0;
  int steps = 0;
};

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

namespace {
// What the hint itself listens to on the tray manager's window.
constexpr uint32_t managerMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
}  // namespace

void TrayColourHint::findPanelOf(xcb_window_t icon) {
  if (!x_ || icon == XCB_WINDOW_NONE) return;
  xcb_connection_t* c = x_->connection();
  if (climb_ && climb_->tree) xcb_discard_reply(c, climb_->tree);
  climb_ = std::make_unique<Climb>();
  climb_->at = icon;
  climb_->tree = xcb_query_tree(c, icon).sequence;
  xcb_flush(c);
}

void TrayColourHint::setWatchesPointer(bool on) {
  if (on == watchesPointer_) return;
  watchesPointer_ = on;
  selectOn(panelWindow_, on);
}

// Our mask on a window is our own: other clients' selections stay.
void TrayColourHint::selectOn(xcb_window_t window, bool enter) {
  if (!x_ || window == XCB_WINDOW_NONE) return;
  uint32_t mask = enter ? uint32_t(XCB_EVENT_MASK_ENTER_WINDOW) : 0;
  if (window == manager_) mask |= managerMask;
  // Unchecked: a panel gone meanwhile answers with an error event, passed over.
  xcb_change_window_attributes(x_->connection(), window, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x_->connection());
}

// Climbs one step per answer; true when it moved.
bool TrayColourHint::pollClimb() {
  if (!climb_ || !climb_->tree) return false;
  xcb_connection_t* c = x_->connection();
  void* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  if (!xcb_poll_for_reply(c, climb_->tree, &reply, &error)) return false;
  std::free(error);
  Reply<xcb_query_tree_reply_t> tree(static_cast<xcb_query_tree_reply_t*>(reply));
  climb_->tree = 0;
  // Gone on the way, or deeper than any panel nests its icons.
  if (!tree || tree->parent == XCB_WINDOW_NONE || ++climb_->steps > 16) {
    climb_.reset();
    return true;
  }
  if (tree->parent != tree->root) {
    climb_->at = tree->parent;
    climb_->tree = xcb_query_tree(c, climb_->at).sequence;
    xcb_flush(c);
    return true;
  }
  const xcb_window_t found = climb_->at;
  climb_.reset();
  if (found == panelWindow_) return true;
  if (watchesPointer_) selectOn(panelWindow_, false);
  panelWindow_ = found;
  if (watchesPointer_) selectOn(panelWindow_, true);
  return true;
}

namespace {
// How far from the edge of the icon's square the panel is read, inside it and out.
constexpr int panelBand = 2;
}  // namespace

void TrayColourHint::readPanelBehind(xcb_window_t icon) {
  if (!x_ || icon == XCB_WINDOW_NONE) return;
  xcb_connection_t* c = x_->connection();
  if (reading_) {
    // Its answers would wait in the connection for ever.
    const Reading& old = *reading_;
    for (const unsigned int sequence : {old.tree, old.placed, old.parentSize, old.image})
      if (sequence) xcb_discard_reply(c, sequence);
  }
  reading_ = std::make_unique<Reading>();
  reading_->tree = xcb_query_tree(c, icon).sequence;
  reading_->placed = xcb_get_geometry(c, icon).sequence;
  xcb_flush(c);
}

// Advances the reading by the answers that have come in; true when it moved.
bool TrayColourHint::pollReading() {
  if (!reading_) return false;
  xcb_connection_t* c = x_->connection();
  Reading& r = *reading_;
  const auto poll = [c](unsigned int sequence, void** reply) {
    xcb_generic_error_t* error = nullptr;
    const bool answered = xcb_poll_for_reply(c, sequence, reply, &error);
    std::free(error);
    return answered;
  };
  // A window gone on the way ends the reading.
  const auto gone = [this] {
    reading_.reset();
    return true;
  };
  void* reply = nullptr;
  if (r.stage == Reading::Stage::Placing) {
    bool moved = false;
    if (r.tree && poll(r.tree, &reply)) {
      r.tree = 0;
      moved = true;
      r.treeReply.reset(static_cast<xcb_query_tree_reply_t*>(reply));
      if (!reply) return gone();
    }
    if (r.placed && poll(r.placed, &reply)) {
      r.placed = 0;
      moved = true;
      r.placedReply.reset(static_cast<xcb_get_geometry_reply_t*>(reply));
      if (!reply) return gone();
      const auto& g = *r.placedReply;
      r.icon = QRect(g.x + g.border_width, g.y + g.border_width, g.width, g.height);
    }
    if (r.treeReply && !r.tree && !r.placed && !r.parentSize) {
      r.parent = r.treeReply->parent;
      r.parentSize = xcb_get_geometry(c, r.parent).sequence;
      xcb_flush(c);
    }
    if (r.parentSize && poll(r.parentSize, &reply)) {
      r.parentSize = 0;
      Reply<xcb_get_geometry_reply_t> parent(static_cast<xcb_get_geometry_reply_t*>(reply));
      if (!parent) return gone();
      // A tray that gives its icons windows with an alpha channel composites
      // them into its panel itself: those windows hold no panel, the panel's
      // own window further up does.
      if (parent->depth == 32 && r.parent != x_->root() && ++r.climbs <= 3) {
        r.icon.translate(parent->x + parent->border_width, parent->y + parent->border_width);
        r.treeReply.reset();
        r.tree = xcb_query_tree(c, r.parent).sequence;
        xcb_flush(c);
        return true;
      }
      r.read = r.icon.adjusted(-panelBand, -panelBand, panelBand, panelBand) & QRect(0, 0, parent->width, parent->height);
      if (r.read.isEmpty()) return gone();
      r.stage = Reading::Stage::Imaging;
      r.image = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, r.parent, int16_t(r.read.x()), int16_t(r.read.y()),
                              uint16_t(r.read.width()), uint16_t(r.read.height()), ~0u)
                    .sequence;
      xcb_flush(c);
      return true;
    }
    return moved;
  }
  if (!poll(r.image, &reply)) return false;
  Reply<xcb_get_image_reply_t> image(static_cast<xcb_get_image_reply_t*>(reply));
  const QRect icon = r.icon.translated(-r.read.topLeft());
  const QRect read = r.read;
  reading_.reset();
  if (!image) return true;
  // Z pixmaps of depth 24 and 32 come as 32 bits a pixel; the stride is the
  // reply's length over the rows.
  const int stride = read.height() > 0 ? xcb_get_image_data_length(image.get()) / read.height() : 0;
  const xcb_setup_t* setup = xcb_get_setup(c);
  if (image->depth != 24 || stride < read.width() * 4 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
    return true;
  const auto colour = panelColour(xcb_get_image_data(image.get()), read.width(), read.height(), stride, icon, panelBand);
  if (!colour || colour == panel_) return true;
  panel_ = colour;
  emit panelChanged();
  return true;
}

std::optional<QColor> TrayColourHint::panelColour(const uint8_t* pixels, int width, int height, int stride,
                                                  const QRect& icon, int band) {
  const QRect outer = icon.adjusted(-band, -band, band, band);
  const QRect inner = icon.adjusted(band, band, -band, -band);
  quint64 sum[3] = {0, 0, 0};
  quint64 count = 0;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels + qsizetype(y) * stride;
    for (int x = 0; x < width; ++x) {
      const QPoint p(x, y);
      if (!outer.contains(p) || inner.contains(p)) continue;
      // Least significant byte first: blue, green, red.
      sum[0] += row[4 * x + 2];
      sum[1] += row[4 * x + 1];
      sum[2] += row[4 * x];
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return QColor(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count));
}

void TrayColourHint::findManager() {
  xcb_connection_t* c = x_->connection();
  xcb_window_t manager = XCB_WINDOW_NONE;
  if (auto* reply = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection_), nullptr)) {
    manager = reply->owner;
    std::free(reply);
  }
  if (manager != XCB_WINDOW_NONE) {
    uint32_t mask = managerMask;
    if (manager == panelWindow_ && watchesPointer_) mask |= XCB_EVENT_MASK_ENTER_WINDOW;
    // Gone already: the next manager announces itself.
    if (auto* error = xcb_request_check(c, xcb_change_window_attributes_checked(c, manager, XCB_CW_EVENT_MASK, &mask))) {
      std::free(error);
      manager = XCB_WINDOW_NONE;
    }
  }
  const bool changedManager = manager != manager_;
  manager_ = manager;
  readHint();
  if (changedManager) emit managerChanged();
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
    int entered = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      switch (event->response_type & 0x7F) {
        case XCB_ENTER_NOTIFY: {
          // From one of its own windows into another the pointer was in the panel already.
          const auto* e = reinterpret_cast<xcb_enter_notify_event_t*>(event);
          entered += watchesPointer_ && e->event == panelWindow_ && e->mode == XCB_NOTIFY_MODE_NORMAL &&
                      e->detail != XCB_NOTIFY_DETAIL_INFERIOR;
          break;
        }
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
    for (; entered > 0; --entered) emit pointerEnteredPanel();
    const bool climbed = pollClimb();
    const bool read = pollReading() || climbed;
    if (manager) {
      findManager();
    } else if (hint) {
      readHint();
    } else if (!read) {
      return;
    }
  }
}

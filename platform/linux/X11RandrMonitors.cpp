#include "platform/linux/X11RandrMonitors.h"

#include "platform/linux/X11Connection.h"

#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstring>

namespace {

xcb_extension_t randr = {"RANDR", 0};
constexpr uint8_t queryVersion = 0;
constexpr uint8_t getMonitors = 42;

// Sends one RandR request, `body` being its bytes after the 4-byte header.
unsigned send(xcb_connection_t* c, uint8_t opcode, const QByteArray& body) {
  QByteArray bytes(4, '\0');
  bytes += body;
  iovec parts[3] = {};
  parts[2] = {bytes.data(), size_t(bytes.size())};
  const xcb_protocol_request_t request = {1, &randr, opcode, 0};
  return xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &request);
}

QByteArray replyTo(xcb_connection_t* c, unsigned sequence) {
  if (!sequence) return {};
  xcb_generic_error_t* error = nullptr;
  void* reply = xcb_wait_for_reply(c, sequence, &error);
  free(error);
  if (!reply) return {};
  const uint32_t extra = static_cast<const xcb_generic_reply_t*>(reply)->length;
  QByteArray out(static_cast<const char*>(reply), 32 + int(extra) * 4);
  free(reply);
  return out;
}

template <typename T>
T at(const QByteArray& bytes, qsizetype offset) {
  T value{};
  if (offset + qsizetype(sizeof value) <= bytes.size()) std::memcpy(&value, bytes.constData() + offset, sizeof value);
  return value;
}

QByteArray card32s(uint32_t a, uint32_t b) {
  QByteArray out(8, '\0');
  std::memcpy(out.data(), &a, 4);
  std::memcpy(out.data() + 4, &b, 4);
  return out;
}

}  // namespace

namespace x11 {

QList<RandrMonitor> randrMonitors(X11Connection& x) {
  xcb_connection_t* c = x.connection();
  const xcb_query_extension_reply_t* present = xcb_get_extension_data(c, &randr);
  if (!present || !present->present) return {};
  // A client says which version it speaks before it asks; both go at once.
  const unsigned versionAsked = send(c, queryVersion, card32s(1, 5));
  // window, get_active (only monitors that show something), 3 bytes of padding
  const unsigned monitorsAsked = send(c, getMonitors, card32s(x.root(), 1));
  const QByteArray version = replyTo(c, versionAsked);
  const QByteArray reply = replyTo(c, monitorsAsked);
  const uint32_t major = at<uint32_t>(version, 8), minor = at<uint32_t>(version, 12);
  if (major < 1 || (major == 1 && minor < 5)) return {};
  const uint32_t count = at<uint32_t>(reply, 12);
  QList<RandrMonitor> out;
  QList<xcb_get_atom_name_cookie_t> names;
  qsizetype offset = 32;
  for (uint32_t i = 0; i < count && offset + 24 <= reply.size(); ++i) {
    // name, primary, automatic, output count, x, y, width, height, millimetres, outputs
    RandrMonitor m;
    m.primary = at<uint8_t>(reply, offset + 4) != 0;
    m.frame = QRect(at<int16_t>(reply, offset + 8), at<int16_t>(reply, offset + 10), at<uint16_t>(reply, offset + 12),
                    at<uint16_t>(reply, offset + 14));
    names << xcb_get_atom_name(c, at<uint32_t>(reply, offset));
    offset += 24 + 4 * qsizetype(at<uint16_t>(reply, offset + 6));
    out << m;
  }
  for (qsizetype i = 0; i < out.size(); ++i) {
    if (xcb_get_atom_name_reply_t* name = xcb_get_atom_name_reply(c, names[i], nullptr)) {
      out[i].name = QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
      free(name);
    }
  }
  return out;
}

}  // namespace x11

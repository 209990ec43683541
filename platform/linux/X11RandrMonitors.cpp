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

RandrAsked askRandr(X11Connection& x, std::optional<bool> speaks15) {
  xcb_connection_t* c = x.connection();
  if (speaks15 == false) return {};
  const xcb_query_extension_reply_t* present = xcb_get_extension_data(c, &randr);
  if (!present || !present->present) return {};
  RandrAsked asked;
  // A client says which version it speaks before it asks; both go at once.
  if (!speaks15) asked.version = send(c, queryVersion, card32s(1, 5));
  // window, get_active (only monitors that show something), 3 bytes of padding
  asked.monitors = send(c, getMonitors, card32s(x.root(), 1));
  return asked;
}

QList<RandrMonitor> readRandr(X11Connection& x, const RandrAsked& asked, std::optional<bool>& speaks15) {
  xcb_connection_t* c = x.connection();
  if (asked.version) {
    const QByteArray version = replyTo(c, asked.version);
    const uint32_t major = at<uint32_t>(version, 8), minor = at<uint32_t>(version, 12);
    // No answer (a server gone) leaves the version to be asked again.
    if (!version.isEmpty()) speaks15 = major > 1 || (major == 1 && minor >= 5);
  }
  const QByteArray reply = replyTo(c, asked.monitors);
  if (speaks15 != true) return {};
  const uint32_t count = at<uint32_t>(reply, 12);
  QList<RandrMonitor> out;
  QList<xcb_atom_t> names;
  qsizetype offset = 32;
  for (uint32_t i = 0; i < count && offset + 24 <= reply.size(); ++i) {
    // name, primary, automatic, output count, x, y, width, height, millimetres, outputs
    RandrMonitor m;
    m.primary = at<uint8_t>(reply, offset + 4) != 0;
    m.frame = QRect(at<int16_t>(reply, offset + 8), at<int16_t>(reply, offset + 10), at<uint16_t>(reply, offset + 12),
                    at<uint16_t>(reply, offset + 14));
    names << at<uint32_t>(reply, offset);
    offset += 24 + 4 * qsizetype(at<uint16_t>(reply, offset + 6));
    out << m;
  }
  const QList<QString> named = x.atomNames(names);
  for (qsizetype i = 0; i < out.size(); ++i) out[i].name = named[i];
  return out;
}

QList<RandrMonitor> randrMonitors(X11Connection& x) {
  std::optional<bool> speaks15;
  return readRandr(x, askRandr(x, speaks15), speaks15);
}

}  // namespace x11

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstring>
#include <memory>

// A four-character code: the unsigned 32-bit value of its four ASCII
// characters, the first in the most significant byte.
constexpr quint32 fourCC(const char (&code)[5]) {
  return quint32(quint8(code[0])) << 24 | quint32(quint8(code[1])) << 16 | quint32(quint8(code[2])) << 8 |
         quint32(quint8(code[3]));
}

namespace AudioProperty {
inline constexpr quint32 devices = fourCC("dev#");
inline constexpr quint32 defaultOutput = fourCC("dOut");
inline constexpr quint32 defaultInput = fourCC("dIn ");
inline constexpr quint32 name = fourCC("lnam");
inline constexpr quint32 transport = fourCC("tran");
inline constexpr quint32 streamConfiguration = fourCC("slay");
inline constexpr quint32 volume = fourCC("volm");
inline constexpr quint32 mute = fourCC("mute");

inline constexpr quint32 global = fourCC("glob");
inline constexpr quint32 output = fourCC("outp");
inline constexpr quint32 input = fourCC("inpt");
}  // namespace AudioProperty

// Where a property lives on an audio object.
struct AudioAddress {
  quint32 selector = 0;
  quint32 scope = 0;
  quint32 element = 0;  // 0 is the main element; 1, 2 … single channels
  bool operator==(const AudioAddress&) const = default;
  auto operator<=>(const AudioAddress&) const = default;

  // On the main element.
  static constexpr AudioAddress global(quint32 selector) { return {selector, AudioProperty::global, 0}; }
  static constexpr AudioAddress output(quint32 selector) { return {selector, AudioProperty::output, 0}; }
};

// A plain value's bytes, as the calls carry it.
template <class T>
QByteArray audioBytes(T value) {
  return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

namespace AudioObject {
inline constexpr quint32 none = 0;
inline constexpr quint32 system = 1;  // holds the device list and the defaults
}  // namespace AudioObject

// What a call answers: 0 is success, anything else a failure.
namespace AudioStatus {
inline constexpr qint32 ok = 0;
inline constexpr qint32 unknownObject = qint32(fourCC("!obj"));
inline constexpr qint32 unknownProperty = qint32(fourCC("who?"));
inline constexpr qint32 badSize = qint32(fourCC("!siz"));
inline constexpr qint32 refused = qint32(fourCC("nope"));
}  // namespace AudioStatus

// A stream configuration is a buffer list: a 32-bit count, then from byte 8
// on that many 16-byte records, each a channel count, a byte size and a data
// pointer. Only the channel counts mean anything here.
namespace AudioBufferList {
inline constexpr quint32 headerSize = 8;
inline constexpr quint32 recordSize = 16;
}  // namespace AudioBufferList

// A name travels as an owned QString* in its 8 bytes: after a successful read
// the reader owns it and must free it.
namespace AudioName {
inline constexpr quint32 size = sizeof(QString*);
static_assert(size == 8);
inline void store(void* slot, const QString& text) {
  QString* owned = new QString(text);
  std::memcpy(slot, &owned, size);
}
inline std::unique_ptr<QString> take(const void* slot) {
  QString* owned = nullptr;
  std::memcpy(&owned, slot, size);
  return std::unique_ptr<QString>(owned);
}
}  // namespace AudioName

// The sound system as four property calls on numbered objects: the one seam
// between the device layer (Audio) and a sound server. Every call answers at
// once, on the caller's thread. A stopped one knows no device.
class AudioObjects : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Starts and stops following the sound system; the caller starts it while
  // it needs devices, so a resting user holds no connection.
  virtual void start() = 0;
  virtual void stop() = 0;

  virtual bool hasProperty(quint32 object, AudioAddress address) const = 0;
  // The byte size of the property's current value.
  virtual qint32 propertyDataSize(quint32 object, AudioAddress address, quint32& size) const = 0;
  // Copies the value into `data`: `size` goes in as the buffer's size and comes
  // back as the bytes written. A failure leaves the buffer untouched.
  virtual qint32 propertyData(quint32 object, AudioAddress address, quint32& size, void* data) const = 0;
  virtual qint32 setPropertyData(quint32 object, AudioAddress address, quint32 size, const void* data) = 0;

 signals:
  // The sound system's state changed; a reader may ask again.
  void changed();
  // The sound system cannot be reached at all, for `reason`; said once. It
  // knows no device from then on.
  void unavailable(const QString& reason);
};

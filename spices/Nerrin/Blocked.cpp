#include "spices/Nerrin/Blocked.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A JSON string as the list has always been written: the short escapes, the
// rest of the control characters as \u00xx, the slash escaped too.
bool appendString(QByteArray& out, const QString& text) {
  if (!QStringView(text).isValidUtf16()) return false;
  out += '"';
  for (const char c : text.toUtf8()) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '/': out += "\\/"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return true;
}

}  // namespace

std::optional<QByteArray> Blocked::encodeList(const QList<Blocked>& list) {
  QByteArray out = "[";
  for (const Blocked& entry : list) {
    if (out.size() > 1) out += ',';
    out += "{\"bundleID\":";
    if (!appendString(out, entry.bundleID)) return std::nullopt;
    out += ",\"name\":";
    if (!appendString(out, entry.name)) return std::nullopt;
    out += '}';
  }
  out += ']';
  return out;
}

std::optional<QList<Blocked>> Blocked::decodeList(const QByteArray& bytes) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
  QList<Blocked> list;
  const QJsonArray array = doc.array();
  list.reserve(array.size());
  for (const QJsonValue& element : array) {
    const QJsonObject object = element.toObject();
    const QJsonValue id = object.value(QLatin1String("bundleID"));
    const QJsonValue name = object.value(QLatin1String("name"));
    if (!element.isObject() || !id.isString() || !name.isString()) return std::nullopt;
    list.append({id.toString(), name.toString()});
  }
  return list;
}

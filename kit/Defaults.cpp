#include "kit/Defaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

bool Defaults::isStorable(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QByteArray:
      return true;
    default:
      return false;
  }
}

QVariant Defaults::normalised(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
      return QVariant(value.toLongLong());
    case QMetaType::Float:
      return QVariant(value.toDouble());
    default:
      return value;
  }
}

std::optional<bool> Defaults::boolean(const QString& key) const {
  const QVariant v = object(key);
  if (v.typeId() != QMetaType::Bool) return std::nullopt;
  return v.toBool();
}

std::optional<qint64> Defaults::integer(const QString& key) const {
  const QVariant v = object(key);
  if (v.typeId() != QMetaType::LongLong) return std::nullopt;
  return v.toLongLong();
}

std::optional<double> Defaults::number(const QString& key) const {
  const QVariant v = object(key);
  if (v.typeId() == QMetaType::Double) return v.toDouble();
  if (v.typeId() == QMetaType::LongLong) return static_cast<double>(v.toLongLong());
  return std::nullopt;
}

std::optional<QString> Defaults::string(const QString& key) const {
  const QVariant v = object(key);
  if (v.typeId() != QMetaType::QString) return std::nullopt;
  return v.toString();
}

std::optional<QByteArray> Defaults::data(const QString& key) const {
  const QVariant v = object(key);
  if (v.typeId() != QMetaType::QByteArray) return std::nullopt;
  return v.toByteArray();
}

// File format: one JSON object. Booleans, strings and doubles are stored as
// themselves; integers and data, which JSON cannot tell apart from doubles and
// strings, as {"int": "<decimal>"} and {"data": "<base64>"}.
namespace {

QJsonValue encode(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Bool:
      return v.toBool();
    case QMetaType::Double:
      return v.toDouble();
    case QMetaType::QString:
      return v.toString();
    case QMetaType::LongLong:
      return QJsonObject{{"int", QString::number(v.toLongLong())}};
    case QMetaType::QByteArray:
      return QJsonObject{{"data", QString::fromLatin1(v.toByteArray().toBase64())}};
    default:
      return QJsonValue();
  }
}

QVariant decode(const QJsonValue& j) {
  switch (j.type()) {
    case QJsonValue::Bool:
      return j.toBool();
    case QJsonValue::Double:
      return j.toDouble();
    case QJsonValue::String:
      return j.toString();
    case QJsonValue::Object: {
      const QJsonObject o = j.toObject();
      if (o.size() == 1 && o.value("int").isString()) {
        bool ok = false;
        const qlonglong n = o.value("int").toString().toLongLong(&ok);
        if (ok) return QVariant(n);
      }
      if (o.size() == 1 && o.value("data").isString()) {
        return QVariant(QByteArray::fromBase64(o.value("data").toString().toLatin1()));
      }
      return {};
    }
    default:
      return {};
  }
}

}  // namespace

JsonFileDefaults::JsonFileDefaults(QString path, QObject* parent) : Defaults(parent), path_(std::move(path)) {
  load();
}

QString JsonFileDefaults::standardPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/orvik/defaults.json";
}

void JsonFileDefaults::load() {
  QFile file(path_);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  file.close();
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) {
    // Keep what the user had: move it aside and start empty.
    const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss");
    QString aside = path_ + ".unreadable-" + stamp;
    for (int n = 1; QFile::exists(aside); ++n) aside = path_ + ".unreadable-" + stamp + "-" + QString::number(n);
    if (QFile::rename(path_, aside)) setAside_ = aside;
    return;
  }
  const QJsonObject root = doc.object();
  for (auto it = root.begin(); it != root.end(); ++it) {
    const QVariant v = decode(it.value());
    if (v.isValid()) values_.insert(it.key(), v);
  }
}

void JsonFileDefaults::save() {
  QJsonObject root;
  for (auto it = values_.cbegin(); it != values_.cend(); ++it) root.insert(it.key(), encode(it.value()));
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSaveFile file(path_);
  // A failed write leaves the old file whole; the value lives on in memory.
  if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) >= 0)
    file.commit();
}

void JsonFileDefaults::setObject(const QString& key, const QVariant& value) {
  if (!isStorable(value)) return;
  values_.insert(key, normalised(value));
  save();
}

void JsonFileDefaults::remove(const QString& key) {
  if (values_.remove(key) == 0) return;
  save();
}

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// The user defaults: typed values under dotted keys ("stall.selection",
// "spice.<id>.enabled"). Each value keeps its type, so a caller that asks for a
// Boolean gets nothing when something else is stored there.
class Defaults : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The stored value with its type (Bool, LongLong, Double, QString, QByteArray),
  // or an invalid QVariant when nothing is stored.
  virtual QVariant object(const QString& key) const = 0;
  virtual void setObject(const QString& key, const QVariant& value) = 0;
  virtual void remove(const QString& key) = 0;
  virtual QStringList keys() const = 0;
  // The file the values live in, for what is kept beside it; empty for a
  // store that keeps them in memory.
  virtual QString path() const { return {}; }

  std::optional<bool> boolean(const QString& key) const;
  std::optional<qint64> integer(const QString& key) const;
  // A stored integer or double.
  std::optional<double> number(const QString& key) const;
  std::optional<QString> string(const QString& key) const;
  std::optional<QByteArray> data(const QString& key) const;
  // Whether anything is stored under `key`, of whatever type.
  bool contains(const QString& key) const { return object(key).isValid(); }

  // Keeps a copy of what `key` holds, which its reader could not make sense
  // of, beside the settings file as "<key>.unreadable-<when>": data as its
  // bytes, anything else as its text, never over another file. True once the
  // copy is safe, or when there is nothing to keep (nothing stored, or a
  // store without a file); only then may the caller write over the value.
  bool setAside(const QString& key, const QDateTime& when) const;
  // The free name for a file set aside at `when` beside `path`:
  // "<path>.unreadable-<UTC stamp>", with "-<n>" after it while that is taken.
  static QString asidePath(const QString& path, const QDateTime& when);

  void setBool(const QString& key, bool v) { setObject(key, QVariant(v)); }
  void setInteger(const QString& key, qint64 v) { setObject(key, QVariant(static_cast<qlonglong>(v))); }
  void setDouble(const QString& key, double v) { setObject(key, QVariant(v)); }
  void setString(const QString& key, const QString& v) { setObject(key, QVariant(v)); }
  void setData(const QString& key, const QByteArray& v) { setObject(key, QVariant(v)); }

  // Whether `value` is of a type the defaults can hold; anything else is refused.
  static bool isStorable(const QVariant& value);
  // Turns a value into one of the stored types (int becomes LongLong, and so on).
  static QVariant normalised(const QVariant& value);
};

// Defaults in a JSON file, written through on every change with an atomic
// replace: a kill at any moment leaves the old file or the new one. Setting
// the value a key already holds writes nothing. A file
// that cannot be read or parsed is moved aside, never written over; values
// that do not decode are not offered but stay in the file.
class JsonFileDefaults final : public Defaults {
  Q_OBJECT
 public:
  // Where a change is written: before the setter returns, or on a thread of
  // the defaults' own. Each write is synced to disk, which on a busy disk can
  // take longer than a turn of the event loop may; the thread writes the
  // latest state, and a newer one replaces a state not yet written.
  enum class Writes { now, inBackground };

  // `path` is the file; its folder is created when first written.
  explicit JsonFileDefaults(QString path, Writes writes = Writes::now, QObject* parent = nullptr);
  // Writes what is still to be written before it returns.
  ~JsonFileDefaults() override;
  // $XDG_CONFIG_HOME/orvik/defaults.json
  static QString standardPath();

  QVariant object(const QString& key) const override { return values_.value(key); }
  void setObject(const QString& key, const QVariant& value) override;
  void remove(const QString& key) override;
  QStringList keys() const override { return values_.keys(); }

  QString path() const override { return path_; }
  // Where an unreadable file was moved on load; empty when none was.
  QString setAsidePath() const { return setAside_; }
  // Settings are a few kilobytes; a file beyond this is not ours to read.
  static constexpr qint64 sizeLimit = 1024 * 1024;

 private:
  void load();
  void save();

  class Writer;
  QString path_;
  std::unique_ptr<Writer> writer_;
  QString setAside_;
  bool writable_ = true;
  QMap<QString, QVariant> values_;
  QJsonObject undecoded_;
};

#include "kit/Defaults.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString Defaults::asidePath(const QString& path, const QDateTime& when) {
  const QString base = path + QStringLiteral(".unreadable-") + when.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = base;
  for (int n = 1; QFileInfo::exists(aside); ++n) aside = base + u'-' + QString::number(n);
  return aside;
}

bool Defaults::setAside(const QString& key, const QDateTime& when) const {
  const QVariant value = object(key);
  const QString settings = path();
  if (!value.isValid() || settings.isEmpty()) return true;
  const QString folder = QFileInfo(settings).absolutePath();
  if (!QDir().mkpath(folder)) return false;
  const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
  QFile file(asidePath(folder + u'/' + key, when));
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  if (file.write(bytes) == bytes.size() && file.flush()) return true;
  file.remove();
  return false;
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
        auto bytes = QByteArray::fromBase64Encoding(o.value("data").toString().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
        if (bytes) return QVariant(*bytes);
      }
      return {};
    }
    default:
      return {};
  }
}

enum class Read { Missing, Unreadable, Done };

// Only a regular file, opened without blocking (a FIFO would wait for a writer)
// and read no further than `limit` (a link to /dev/zero never ends).
Read readAtMost(const QString& path, qint64 limit, QByteArray* out) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Read::Missing : Read::Unreadable;
  struct stat st {};
  Read result = Read::Unreadable;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit) {
    out->resize(limit + 1);  // one byte more tells a file that grew past the limit
    qint64 got = 0;
    for (;;) {
      const ssize_t n = ::read(fd, out->data() + got, static_cast<size_t>(out->size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0 && got <= limit) result = Read::Done;
        break;
      }
      got += n;
      if (got > limit) break;
    }
    out->resize(got);
  }
  ::close(fd);
  return result;
}

// The whole file replaced at once. A failed write leaves the old file whole;
// the value lives on in memory.
void writeWhole(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  // Unbuffered, and every byte counted: QSaveFile overlooks a write that fails
  // in its buffer's flush at commit, or part-way, and puts the torn file in place.
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()) file.commit();
}

}  // namespace

class JsonFileDefaults::Writer {
 public:
  explicit Writer(QString path) : path_(std::move(path)), thread_([this] { run(); }) {}
  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void write(QByteArray bytes) {
    {
      std::lock_guard lock(mutex_);
      pending_ = std::move(bytes);
    }
    wake_.notify_one();
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return pending_ || stopping_; });
      if (!pending_) return;  // stopping, with everything written
      const QByteArray bytes = std::move(*pending_);
      pending_.reset();
      lock.unlock();
      writeWhole(path_, bytes);
      lock.lock();
    }
  }

  const QString path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<QByteArray> pending_;
  bool stopping_ = false;
  std::thread thread_;
};

JsonFileDefaults::JsonFileDefaults(QString path, Writes writes, QObject* parent)
    : Defaults(parent), path_(std::move(path)) {
  load();
  if (writes == Writes::inBackground) writer_ = std::make_unique<Writer>(path_);
}

JsonFileDefaults::~JsonFileDefaults() = default;

QString JsonFileDefaults::standardPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/orvik/defaults.json";
}

void JsonFileDefaults::load() {
  QByteArray bytes;
  const Read read = readAtMost(path_, sizeLimit, &bytes);
  if (read == Read::Missing) return;
  QJsonParseError error{};
  const QJsonDocument doc = read == Read::Done ? QJsonDocument::fromJson(bytes, &error) : QJsonDocument();
  if (read != Read::Done || error.error != QJsonParseError::NoError || !doc.isObject()) {
    // Keep what the user had: move it aside and start empty. What cannot be
    // moved aside is never written over.
    const QString aside = asidePath(path_, QDateTime::currentDateTimeUtc());
    // A plain rename: QFile::rename falls back to copying, which a FIFO or /dev/zero never finishes.
    if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()) == 0) {
      setAside_ = aside;
    } else {
      writable_ = false;
    }
    return;
  }
  const QJsonObject root = doc.object();
  for (auto it = root.begin(); it != root.end(); ++it) {
    const QVariant v = decode(it.value());
    if (v.isValid()) {
      values_.insert(it.key(), v);
    } else {
      undecoded_.insert(it.key(), it.value());
    }
  }
}

void JsonFileDefaults::save() {
  if (!writable_) return;
  // Values this version cannot read stay as they were, for whoever wrote them.
  QJsonObject root = undecoded_;
  for (auto it = values_.cbegin(); it != values_.cend(); ++it) root.insert(it.key(), encode(it.value()));
  QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
  if (writer_) {
    writer_->write(std::move(bytes));
  } else {
    writeWhole(path_, bytes);
  }
}

void JsonFileDefaults::setObject(const QString& key, const QVariant& value) {
  if (!isStorable(value)) return;
  const QVariant stored = normalised(value);
  // Every start sets the switches and the selection it has just read: a value
  // the file already holds is not written again.
  const auto held = values_.constFind(key);
  if (held != values_.cend() && held->typeId() == stored.typeId() && *held == stored) return;
  undecoded_.remove(key);
  values_.insert(key, stored);
  save();
}

void JsonFileDefaults::remove(const QString& key) {
  const bool held = values_.remove(key) > 0;
  if (!held && !undecoded_.contains(key)) return;
  undecoded_.remove(key);
  save();
}

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// What the targets make of libFuzzer's bytes.
namespace fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Cut at each NUL: one input holds several files or fields, and a seed stays
// easy to write by hand.
inline QList<QByteArray> parts(const uint8_t* data, size_t size) { return bytes(data, size).split('\0'); }

// UTF-16 text in a heap block of exactly its length, so that a read one past
// the end is an AddressSanitizer report (a QString has a terminator there).
class ExactText {
 public:
  explicit ExactText(const QString& text) : size_(text.size()), chars_(new char16_t[size_t(size_)]) {
    std::copy(text.utf16(), text.utf16() + size_, chars_.get());
  }
  // The bytes themselves as UTF-16: lone surrogates and all.
  static ExactText raw(const uint8_t* data, size_t size) {
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size_t(text.size()) * 2);
    return ExactText(text);
  }
  QStringView view() const { return QStringView(chars_.get(), size_); }

 private:
  qsizetype size_;
  std::unique_ptr<char16_t[]> chars_;
};

// Where a target keeps the files it writes for every input (a QTemporaryDir
// template): in memory where the system has a tmpfs, which doubles the runs.
inline QString scratchFolder() {
  const QString root =
      QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  return root + QStringLiteral("/orvik-fuzz-XXXXXX");
}

// Writes a whole file, or stops: a target that cannot set up its input tests nothing.
inline void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) std::abort();
}

// A property every input must keep; a broken one is a crash, and libFuzzer
// keeps the input that broke it.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz

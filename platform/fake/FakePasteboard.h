#pragma once

#include "platform/Pasteboard.h"

#include <QHash>

#include <memory>

// A clipboard in memory. copy…() acts as another program copying; every change,
// writeString() and writeImage() included, bumps the count. Counts the payloads read, so tests
// can tell an idle poll from one that looked at the content.
class FakePasteboard final : public Pasteboard {
  Q_OBJECT
 public:
  explicit FakePasteboard(QObject* parent = nullptr);
  ~FakePasteboard() override;

  qint64 changeCount() const override { return count_; }
  const QMimeData* contents() const override;
  void writeString(const QString& text) override;
  // Offered as the real clipboard offers our own picture: image/png and Qt's image.
  void writeImage(const QImage& image) override;

  // Replaces the content with `data` (taken over).
  void copy(QMimeData* data);
  void copyText(const QString& text);
  void copyUrls(const QList<QUrl>& urls);
  // Raw formats, e.g. {"image/png", bytes}.
  void copyData(const QHash<QString, QByteArray>& formats);
  void clear();

  // Payload fetches (one per format asked for) since the last resetReads().
  int reads() const;
  void resetReads();

  class Data;

 private:
  void install(std::unique_ptr<Data> next);
  std::unique_ptr<Data> data_;
  qint64 count_ = 0;
};

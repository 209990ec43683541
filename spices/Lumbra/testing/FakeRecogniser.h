#pragma once

#include "spices/Lumbra/Recogniser.h"

#include <QHash>
#include <QList>

// A recogniser that answers when the test says, in any order, and only what
// was asked, once.
class FakeRecogniser final : public Recogniser {
  Q_OBJECT
 public:
  using Recogniser::Recogniser;

  void warmUp() override { ++warmUps_; }
  void recognise(const QUuid& id, const QImage& image) override;

  int warmUps() const { return warmUps_; }
  // The ids asked for and not answered yet, oldest first.
  const QList<QUuid>& pending() const { return pending_; }
  QImage image(const QUuid& id) const { return images_.value(id); }
  // Answers the request `id`; false when there is none.
  bool answer(const QUuid& id, const QStringList& lines);
  // As a recogniser whose module would not load says so after its warm-up.
  void failToLoad(const QString& reason) { emit unavailable(reason); }

 private:
  int warmUps_ = 0;
  QList<QUuid> pending_;
  QHash<QUuid, QImage> images_;
};

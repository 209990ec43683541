#pragma once

#include "kit/Spice.h"

#include <QStringList>

// A spice for tests of the stall and the shell: any identity, and a log of the
// calls it received ("steep:<enabled>", "rest:<enabled>"), shared between
// spices when they are given the same log.
class TestSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by tests")
  // How many lines its test section shows, as a real section grows with what
  // its spice holds.
  Q_PROPERTY(int lines READ lines WRITE setLines NOTIFY linesChanged)
 public:
  explicit TestSpice(SpiceIdentity identity, QStringList* log = nullptr, QObject* parent = nullptr);

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;
  void seedDemo(const DemoContent& demo) override;

  int lines() const { return lines_; }
  void setLines(int lines);

  int steeps() const { return steeps_; }
  int rests() const { return rests_; }
  // The demo content handed to the spice, when any was.
  const std::optional<DemoContent>& demo() const { return demo_; }

  // An identity of `id` with the name `name` and plain texts.
  static SpiceIdentity identity(const QString& id, const QString& name, Wave wave = Wave::One,
                                bool steepsByDefault = false);
  // The ten spices of the line-up with their real ids, waves and switches.
  static QList<SpiceIdentity> lineUp();
  // The line-up with the roles and summaries this desktop words for itself
  // (PlatformWords) in place of the plain ones, for the tests that they fit.
  static QList<SpiceIdentity> lineUpInPlatformWords();

 signals:
  void linesChanged();

 private:
  QStringList* log_;
  int lines_ = 1;
  int steeps_ = 0;
  int rests_ = 0;
  std::optional<DemoContent> demo_;
};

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
 public:
  struct Identity {
    QString id;
    QString name;
    Wave wave = Wave::One;
    bool steepsByDefault = false;
    QString role = QStringLiteral("Utility");
    QString summary = QStringLiteral("Does one thing.");
    QString reason = QStringLiteral("Because it helps.");
  };
  explicit TestSpice(Identity identity, QStringList* log = nullptr, QObject* parent = nullptr);

  QString id() const override { return identity_.id; }
  QString name() const override { return identity_.name; }
  QString role() const override { return identity_.role; }
  QString summary() const override { return identity_.summary; }
  QString reason() const override { return identity_.reason; }
  bool steepsByDefault() const override { return identity_.steepsByDefault; }
  Wave wave() const override { return identity_.wave; }
  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;

  int steeps() const { return steeps_; }
  int rests() const { return rests_; }

  // The ten spices of the line-up with their real identities.
  static QList<Identity> lineUp();

 private:
  Identity identity_;
  QStringList* log_;
  int steeps_ = 0;
  int rests_ = 0;
};

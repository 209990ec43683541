#include "kit/testing/TestSpice.h"

#include "platform/PlatformWords.h"

TestSpice::TestSpice(SpiceIdentity identity, QStringList* log, QObject* parent)
    : Spice(std::move(identity), parent), log_(log) {}

void TestSpice::steep() {
  ++steeps_;
  if (log_) log_->append(QStringLiteral("%1:steep:%2").arg(id()).arg(isEnabled()));
}

void TestSpice::rest() {
  ++rests_;
  if (log_) log_->append(QStringLiteral("%1:rest:%2").arg(id()).arg(isEnabled()));
}

QUrl TestSpice::dashboard() const { return QUrl("qrc:/qt/qml/Orvik/Testing/TestPane.qml"); }
QUrl TestSpice::menuSection() const { return QUrl("qrc:/qt/qml/Orvik/Testing/TestSection.qml"); }

void TestSpice::seedDemo(const DemoContent& demo) { demo_ = demo; }

void TestSpice::setLines(int lines) {
  if (lines == lines_) return;
  lines_ = lines;
  emit linesChanged();
}

SpiceIdentity TestSpice::identity(const QString& id, const QString& name, Wave wave, bool steepsByDefault) {
  return {id, name, QStringLiteral("Utility"), QStringLiteral("Does one thing."), QStringLiteral("Because it helps."),
          wave, steepsByDefault};
}

QList<SpiceIdentity> TestSpice::lineUp() {
  return {
      {"vantor", "Vantor", "Tray", "Hides tray clutter.", "Keeps the tray tidy.", Wave::One, true},
      {"brumel", "Brumel", "Clipboard", "Remembers what you copy.", "Never lose a copy.", Wave::One, true},
      {"ostrel", "Ostrel", "Windows", "Places windows in seats.", "Tidy windows fast.", Wave::One, true},
      {"pellow", "Pellow", "Vitals", "Processor and memory.", "Know what is busy.", Wave::One, true},
      {"hesk", "Hesk", "Battery", "Watches the battery.", "Charge at a glance.", Wave::Two, false},
      {"drummet", "Drummet", "Storage", "Finds space to free.", "Room to breathe.", Wave::Two, false},
      {"lumbra", "Lumbra", "Screenshots", "Shots with text.", "Copy text off screen.", Wave::Two, false},
      {"nerrin", "Nerrin", "Focus", "Keeps apps away.", "Work without noise.", Wave::Two, false},
      {"zandor", "Zandor", "Sound", "Switches devices.", "Right speaker now.", Wave::Three, false},
      {"crimble", "Crimble", "Shelf", "Parks files.", "Drag in, drag out.", Wave::Three, false},
  };
}

QList<SpiceIdentity> TestSpice::lineUpInPlatformWords() {
  QList<SpiceIdentity> spices = lineUp();
  for (SpiceIdentity& spice : spices) {
    if (spice.id == QLatin1String("vantor")) {
      spice.role = PlatformWords::hiderRole();
      spice.summary = PlatformWords::hiderSummary();
    } else if (spice.id == QLatin1String("zandor")) {
      spice.summary = PlatformWords::soundSummary();
    } else if (spice.id == QLatin1String("crimble")) {
      spice.role = PlatformWords::shelfRole();
      spice.summary = PlatformWords::shelfSummary();
    }
  }
  return spices;
}

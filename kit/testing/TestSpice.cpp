#include "kit/testing/TestSpice.h"

TestSpice::TestSpice(Identity identity, QStringList* log, QObject* parent)
    : Spice(parent), identity_(std::move(identity)), log_(log) {}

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

QList<TestSpice::Identity> TestSpice::lineUp() {
  return {
      {"vantor", "Vantor", Wave::One, true, "Tray", "Hides tray clutter.", "Keeps the tray tidy."},
      {"brumel", "Brumel", Wave::One, true, "Clipboard", "Remembers what you copy.", "Never lose a copy."},
      {"ostrel", "Ostrel", Wave::One, true, "Windows", "Places windows in seats.", "Tidy windows fast."},
      {"pellow", "Pellow", Wave::One, true, "Vitals", "Processor and memory.", "Know what is busy."},
      {"hesk", "Hesk", Wave::Two, false, "Battery", "Watches the battery.", "Charge at a glance."},
      {"drummet", "Drummet", Wave::Two, false, "Storage", "Finds space to free.", "Room to breathe."},
      {"lumbra", "Lumbra", Wave::Two, false, "Screenshots", "Shots with text.", "Copy text off screen."},
      {"nerrin", "Nerrin", Wave::Two, false, "Focus", "Keeps apps away.", "Work without noise."},
      {"zandor", "Zandor", Wave::Three, false, "Sound", "Switches devices.", "Right speaker now."},
      {"crimble", "Crimble", Wave::Three, false, "Shelf", "Parks files.", "Drag in, drag out."},
  };
}

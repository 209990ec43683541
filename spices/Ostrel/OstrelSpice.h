#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/KeyedListModel.h"
#include "kit/Spice.h"
#include "platform/Monitors.h"
#include "platform/WindowLook.h"
#include "platform/WindowTrust.h"
#include "spices/Ostrel/Placement.h"
#include "spices/Ostrel/ScreenInfo.h"
#include "spices/Ostrel/Seat.h"
#include "spices/Ostrel/WindowInfo.h"

#include <QList>
#include <QVariant>

#include <memory>
#include <optional>

class WindowControl;
class Workspace;

// The window placer: sets the focused window of the program in front (never
// this program's own) down in one of the ten seats of the display that holds
// it. While it steeps it asks every 2 seconds whether the desktop allows
// window control, and reads the displays and the window in front for its
// views; it keeps the last five placements, one per program, in memory only.
class OstrelSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Spices are made by the shell")
  Q_PROPERTY(bool hasAccessibility READ hasAccessibility NOTIFY hasAccessibilityChanged)
  // Why window control is not available (WindowTrust::Denial), for the words
  // that tell the user where to act.
  Q_PROPERTY(int denial READ denialValue NOTIFY denialChanged)
  // A seat; undefined before the first placement.
  Q_PROPERTY(QVariant lastSeat READ lastSeatValue NOTIFY lastSeatChanged)
  // A windowInfo; undefined when there is no window to describe.
  Q_PROPERTY(QVariant frontmost READ frontmostValue NOTIFY frontmostChanged)
  // Of screenInfo, in the desktop's order, keyed by index.
  Q_PROPERTY(KeyedListBase* screens READ screensModel CONSTANT)
  // Of placement, newest first, keyed by app.
  Q_PROPERTY(KeyedListBase* placements READ placementsModel CONSTANT)

 public:
  static constexpr int recentLength = 5;
  static constexpr Duration lookInterval = seconds(2);
  // A look asked at its tick is answered at the next half-second, when the
  // program's finest timers tick too (the clipboard's poll among them).
  static constexpr Duration answerGrid = seconds(0.5);

  explicit OstrelSpice(const Context& context, QObject* parent = nullptr);
  ~OstrelSpice() override;

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;

  // Sets the focused window of the program in front down in `seat`: true when
  // the new frame was sent to it (the window may still refuse it), false when
  // nothing was sent.
  Q_INVOKABLE bool place(const Seat& seat);

  bool hasAccessibility() const { return denial_ == WindowTrust::Denial::None; }
  WindowTrust::Denial denial() const { return denial_; }
  const std::optional<Seat>& lastSeat() const { return lastSeat_; }
  const std::optional<WindowInfo>& frontmost() const { return frontmost_; }
  const QList<ScreenInfo>& screens() const { return screens_.list(); }
  // Newest first.
  const QList<Placement>& placements() const { return placements_.list(); }
  KeyedListBase* screensModel() { return &screens_; }
  KeyedListBase* placementsModel() { return &placements_; }

 signals:
  void hasAccessibilityChanged();
  void denialChanged();
  void lastSeatChanged();
  void frontmostChanged();
  // The lists changed; their models have announced the rows.
  void screensChanged();
  void placementsChanged();

 private:
  static SpiceIdentity identity();
  WindowTrust::Denial askDenial() const;
  // Takes one look at the desktop (window control allowed, the displays, the
  // window in front) and shows what it saw.
  void lookAgain();
  // The same, its answers read at the next tick of `answerGrid`: the desktop
  // has answered by then, so reading waits for nothing and the look wakes
  // the program no more than the timers on that grid do.
  void askAgain();
  void show(const WindowLook::Seen& seen);
  void keepDenial(WindowTrust::Denial denial);
  static std::optional<WindowInfo> describeFront(const WindowLook::Seen& seen);
  void remember(const Seat& seat, const QString& app);

  int denialValue() const { return int(denial_); }
  QVariant lastSeatValue() const;
  QVariant frontmostValue() const;

  Clock* clock_;
  WindowTrust* trust_;
  Workspace* workspace_;
  WindowControl* control_;
  Monitors* monitors_;
  // The desktop's own look where it has one, else one over the services.
  std::unique_ptr<WindowLook> separateLook_;
  WindowLook* look_;
  Timer pollTimer_;
  Timer answerTimer_;
  WindowTrust::Denial denial_ = WindowTrust::Denial::NoDisplay;
  std::optional<Seat> lastSeat_;
  std::optional<WindowInfo> frontmost_;
  KeyedList<ScreenInfo, &ScreenInfo::index> screens_{"screen", this};
  KeyedList<Placement, &Placement::app> placements_{"placed", this};
};

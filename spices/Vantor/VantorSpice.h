#pragma once

#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Spice.h"

#include <QDateTime>
#include <QImage>
#include <QVariant>

#include <memory>
#include <optional>

class Defaults;
class StatusItem;

// The tray hider: while it steeps it owns a divider icon of its own. Collapsed,
// the divider asks for a length longer than any bar; expanded, for a small
// chevron icon. Linux trays keep every icon square, so the request is recorded
// and nothing is pushed off (the README says so). After an expansion it
// collapses again by itself once the chosen delay has passed, and it counts the
// day's expansions ("reveals"). While collapsed with revealOnHover on, the
// pointer entering the tray's panel reveals, as a click on the divider does.
class VantorSpice : public Spice {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the shell")
  Q_PROPERTY(bool isCollapsed READ isCollapsed NOTIFY isCollapsedChanged)
  Q_PROPERTY(bool revealOnHover READ revealOnHover WRITE setRevealOnHover NOTIFY revealOnHoverChanged)
  Q_PROPERTY(double autoCollapseAfter READ autoCollapseAfter WRITE setAutoCollapseAfter NOTIFY autoCollapseAfterChanged)
  // Whether an expansion is followed by a re-hide at all.
  Q_PROPERTY(bool rehides READ rehides NOTIFY autoCollapseAfterChanged)
  // A number in QML, which has no 64-bit integer; exact far beyond any day's count.
  Q_PROPERTY(double revealsToday READ revealsTodayValue NOTIFY revealsTodayChanged)
  // The moment of the last expansion, null before the first.
  Q_PROPERTY(QVariant lastRevealed READ lastRevealedValue NOTIFY lastRevealedChanged)
  // Whether revealOnHover can work here: the tray's panel is one the divider
  // sees (not a StatusNotifierItem host's). True while nothing says otherwise.
  Q_PROPERTY(bool hoverSeen READ hoverSeen NOTIFY hoverSeenChanged)

 public:
  explicit VantorSpice(const Context& context, QObject* parent = nullptr);
  ~VantorSpice() override;

  void steep() override;
  void rest() override;
  QUrl dashboard() const override;
  QUrl menuSection() const override;

  bool isCollapsed() const { return collapsed_; }
  bool revealOnHover() const { return revealOnHover_; }
  // Stores the value every time; tells observers only of a change.
  void setRevealOnHover(bool on);
  // Seconds; 0 never re-hides.
  double autoCollapseAfter() const { return autoCollapseAfter_; }
  bool rehides() const;
  // Stores the value every time; tells observers only of a change. Leaves a
  // pending re-hide as it is.
  void setAutoCollapseAfter(double seconds);
  qint64 revealsToday() const { return revealsToday_; }
  double revealsTodayValue() const { return static_cast<double>(revealsToday_); }
  std::optional<QDateTime> lastRevealed() const { return lastRevealed_; }
  QVariant lastRevealedValue() const;
  bool hoverSeen() const;

  Q_INVOKABLE void toggleCollapsed();
  Q_INVOKABLE void reveal();
  Q_INVOKABLE void collapse();

  // The divider's chevrons, pointing left while collapsed and right while
  // expanded, drawn in `colour` into a square of `pixels` device pixels and
  // scaled with it: the same share of the icon at every size.
  static QImage dividerImage(bool collapsed, int pixels, qreal devicePixelRatio, const QColor& colour);

  static constexpr double collapsedLength = 10000;
  static constexpr double expandedLength = 22;
  static constexpr double defaultDelay = 8;
  // The longest re-hide the clock's boot-time delays hold: whole seconds of
  // 64-bit nanoseconds, about 292 years, as the kernel counts them too. Longer
  // delays can only come from a damaged setting; they wait for ever, like 0.
  static constexpr double longestDelay = double(std::chrono::duration_cast<std::chrono::seconds>(Duration::max()).count());
  static constexpr const char* collapsedKey = "vantor.collapsed";
  static constexpr const char* revealOnHoverKey = "vantor.revealOnHover";
  static constexpr const char* autoCollapseKey = "vantor.autoCollapse";
  static constexpr const char* autosaveName = "orvik.vantor.divider";

 signals:
  void isCollapsedChanged();
  void revealOnHoverChanged();
  void autoCollapseAfterChanged();
  void revealsTodayChanged();
  void lastRevealedChanged();
  void hoverSeenChanged();

 private:
  void setCollapsed(bool collapsed);
  // The panel is watched only while a pointer reaching it would reveal.
  void watchPanel();
  void apply();
  void countReveal();
  void scheduleAutoCollapse();
  static QDateTime startOfDay(const QDateTime& now);
  static SpiceIdentity identity();

  Clock* clock_;
  Defaults* defaults_;
  StatusBar* statusBar_;
  bool collapsed_ = false;
  bool revealOnHover_ = true;
  double autoCollapseAfter_ = defaultDelay;
  std::unique_ptr<StatusItem> divider_;
  Timer collapseWork_;
  qint64 revealsToday_ = 0;
  std::optional<QDateTime> lastRevealed_;
  QDateTime revealDay_;
};

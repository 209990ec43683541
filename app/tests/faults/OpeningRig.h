#pragma once

#include "FaultRig.h"

#include <QJsonDocument>
#include <QJsonObject>

// What the tests of first openings and of a huge copy share: a start with
// only some spices steeping, and the shell's windows opened from the tray as
// a user opens them.
namespace OpeningRig {

inline const QStringList lineUp{"vantor", "brumel", "ostrel", "pellow", "hesk",
                                "drummet", "lumbra", "nerrin", "zandor", "crimble"};

// Settings with `steeping` switched on and every other spice off.
inline QByteArray onlySteeping(const QStringList& steeping) {
  QJsonObject settings{{"app.hasLaunched", true}};
  for (const QString& id : lineUp) settings.insert("spice." + id + ".enabled", steeping.contains(id));
  return QJsonDocument(settings).toJson();
}

// Clicks the glass with `button` (1 the popover, 3 the dashboard) until a
// window of `size` shows: a click just after the popover closed itself is
// taken for that press's own and left alone.
inline std::optional<RealProgram::XWindow> openFromTray(int button, QSize size) {
  // The glass as the tray host holds it: before it docks, its window may show
  // elsewhere for a moment. It is made first, so it has the lowest id.
  const auto glass = [] {
    const auto icons = RealProgram::dockedIconList();
    return icons.isEmpty() ? std::nullopt : std::optional<RealProgram::XWindow>(icons.first());
  };
  std::optional<RealProgram::XWindow> icon;
  if (!QTest::qWaitFor([&] { return (icon = glass()).has_value(); }, 10000)) return std::nullopt;
  std::optional<RealProgram::XWindow> window;
  for (int attempt = 0; attempt < 3 && !window; ++attempt) {
    if (const auto now = glass()) icon = now;
    RealProgram::clickAt(icon->frame.center(), button);
    if (QTest::qWaitFor([&] { return (window = RealProgram::viewableOfSize(size)).has_value(); }, 5000)) break;
  }
  return window;
}

}  // namespace OpeningRig

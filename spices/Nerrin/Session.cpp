#include "spices/Nerrin/Session.h"

#include <algorithm>
#include <cmath>

namespace {

// Milliseconds a double holds exactly, far inside QDateTime's range (285,000 years).
constexpr double farthestMs = 9007199254740992.0;  // 2^53

}  // namespace

QDateTime Session::endsAt() const {
  return startedAt.addMSecs(qint64(std::clamp(lengthSeconds() * 1000.0, -farthestMs, farthestMs)));
}

double Session::remaining(const QDateTime& now) const {
  const double left =
      (double(startedAt.toMSecsSinceEpoch()) - double(now.toMSecsSinceEpoch())) / 1000.0 + lengthSeconds();
  return left > 0 ? left : 0;  // not a number compares false too
}

double Session::progress(const QDateTime& now) const {
  const double length = lengthSeconds();
  if (!(length > 0)) return 1;
  const double share = (length - remaining(now)) / length;
  return std::isnan(share) ? 1 : std::clamp(share, 0.0, 1.0);
}

QString Session::clockText(double remaining) {
  const double whole = std::isfinite(remaining) && remaining > 0 ? std::floor(remaining) : 0;
  const double seconds = std::fmod(whole, 60.0);
  return QString::number((whole - seconds) / 60.0, 'f', 0) + u':' +
         QString::number(seconds, 'f', 0).rightJustified(2, u'0');
}

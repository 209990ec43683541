#pragma once

#include "spices/Drummet/Finding.h"

#include <QDateTime>
#include <QList>

#include <stop_token>

// What the clean-up's scan runs: the scanner over this user's places, or a
// test's stand-in. Called on a background thread, perhaps on two at once (a
// scan started after a rest while the first still runs); `stop` is requested
// when the program quits, and a stopped run returns nothing.
class ScanSource {
 public:
  virtual ~ScanSource() = default;
  virtual QList<Finding> run(const QDateTime& now, const std::stop_token& stop) = 0;
};

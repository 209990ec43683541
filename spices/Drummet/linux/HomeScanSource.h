#pragma once

#include "spices/Drummet/ScanSource.h"

#include <QMap>
#include <QString>

class Environment;

// The scanner over this user's places, found afresh at every run (the
// places are files to read, so that too happens off the main thread).
class HomeScanSource final : public ScanSource {
 public:
  // Copies what it needs of `environment` (which may be null), so a run
  // never reaches back to an object of the main thread.
  explicit HomeScanSource(const Environment* environment);

  QList<Finding> run(const QDateTime& now, const std::stop_token& stop) override;

 private:
  QMap<QString, QString> variables_;
};

#pragma once

#include <QProcess>
#include <QString>
#include <QTest>

// Tray managers for the desktop tests: the headless desktop's own trayer
// stopped and put back, and trayers of a test's own.
namespace Trayers {

// Runs `scripts/desktop <what>` (stop-tray, start-tray).
inline bool desktop(const QString& what) {
  return QProcess::execute(qEnvironmentVariable("ORVIK_SOURCE_DIR") + "/scripts/desktop", {what}) == 0;
}

// The desktop's trayer stopped for a test, and put back after.
struct Stopped {
  const bool stopped = desktop("stop-tray");
  ~Stopped() { desktop("start-tray"); }
};

// A trayer in one colour that sets no colour hint, where the desktop's stood:
// its panel's colour is all an icon can go by.
class Tinted {
 public:
  explicit Tinted(QRgb tint) {
    process_.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "200", "--height",
                              "28", "--SetDockType", "true", "--SetPartialStrut", "true", "--transparent", "true",
                              "--alpha", "0", "--tint", "0x" + QString::number(tint & 0xFFFFFF, 16)});
    ready_ = process_.waitForStarted() && QTest::qWaitFor(
                                              [] {
                                                QProcess tree;
                                                tree.start("xwininfo", {"-root", "-tree"});
                                                return tree.waitForFinished() &&
                                                       tree.readAllStandardOutput().contains("\"trayer\"");
                                              },
                                              10000);
  }
  ~Tinted() {
    process_.kill();
    process_.waitForFinished();
  }
  bool isReady() const { return ready_; }

 private:
  QProcess process_;
  bool ready_ = false;
};

}  // namespace Trayers

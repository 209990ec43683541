#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

// Measures every turn of the main thread's event loop: the time from the
// moment the loop wakes up to the moment it is about to wait again, less the
// time the thread stood ready for a processor another program held or, in a
// virtual machine, the host took the processor away (a busy machine slows a
// turn down without the turn doing more; waiting on a reply still counts).
// Tests turn it on in the real program with ORVIK_WATCHDOG_MS=<limit>; when
// that is unset nothing is installed and nothing is measured.
class TurnWatch {
 public:
  // The status a program that had a turn over the limit exits with.
  static constexpr int overLimitStatus = 3;

  // Watches the calling thread's event loop (the main thread's, with a
  // QCoreApplication made); a turn longer than `limitMs` fails report().
  explicit TurnWatch(qint64 limitMs);
  ~TurnWatch();
  TurnWatch(const TurnWatch&) = delete;
  TurnWatch& operator=(const TurnWatch&) = delete;

  // A watch when ORVIK_WATCHDOG_MS holds a positive number of milliseconds, else none.
  static std::unique_ptr<TurnWatch> fromEnvironment();

  qint64 limitMs() const { return limitMs_; }
  qint64 turns() const { return turns_; }
  qint64 longestMs() const { return longestNs_ / 1000000; }
  qint64 overLimit() const { return overLimit_; }
  // One line for stderr: the number of turns, the longest and when it began.
  QString summary() const;
  // Closes the turn under way (the one that left the loop), writes the
  // summary to stderr, and returns `status`, or overLimitStatus when a turn
  // was over the limit and the program would have exited with 0.
  int report(int status);

  // Called by the loop's hooks.
  void turnBegins();
  void turnEnds();

 private:
  struct Hook;
  qint64 limitMs_;
  QElapsedTimer clock_;
  qint64 began_ = -1;
  qint64 readyWaitAtBegin_ = 0;
  qint64 cpuAtBegin_ = 0;
  qint64 waitsAtBegin_ = 0;
  qint64 turns_ = 0;
  qint64 longestNs_ = 0;
  qint64 longestAt_ = 0;
  qint64 overLimit_ = 0;
  std::unique_ptr<Hook> hook_;
};

#include "kit/Workers.h"

#include <sys/resource.h>
#include <unistd.h>

Workers::Workers(int threads, std::stop_token quit, int niceness) : niceness_(niceness) {
  pool_.setMaxThreadCount(threads);
  if (quit.stop_possible()) onQuit_.emplace(std::move(quit), std::function<void()>([this] { stop_.request_stop(); }));
}

Workers::~Workers() {
  onQuit_.reset();
  stopAndWait();
}

void Workers::run(std::function<void(std::stop_token)> job) {
  if (stop_.stop_requested()) return;
  pool_.start([job = std::move(job), token = stop_.get_token(), niceness = niceness_] {
    // Linux gives every thread its own nice value; once raised it cannot be
    // lowered again, so each thread raises it once.
    thread_local int raised = 0;
    if (niceness > raised) {
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), getpriority(PRIO_PROCESS, 0) + niceness - raised);
      raised = niceness;
    }
    if (!token.stop_requested()) job(token);
  });
}

bool Workers::stopAndWait(int ms) {
  stop_.request_stop();
  pool_.clear();
  return pool_.waitForDone(ms);
}

#include "kit/Workers.h"

#include <sys/resource.h>
#include <unistd.h>

Workers::Workers(int threads, std::stop_token quit, int niceness) : nice_(getpriority(PRIO_PROCESS, 0) + niceness) {
  pool_.setMaxThreadCount(threads);
  if (quit.stop_possible()) onQuit_.emplace(std::move(quit), std::function<void()>([this] { stop_.request_stop(); }));
}

Workers::~Workers() {
  onQuit_.reset();
  stopAndWait();
}

void Workers::run(std::function<void(std::stop_token)> job) {
  if (stop_.stop_requested()) return;
  pool_.start([job = std::move(job), token = stop_.get_token(), nice = nice_] {
    // Linux gives every thread its own nice value, and a new thread its
    // creator's (a job that runs another may start a thread): each is set to
    // the pool's, never added to. Once raised it cannot be lowered again.
    if (getpriority(PRIO_PROCESS, 0) < nice) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
    if (!token.stop_requested()) job(token);
  });
}

bool Workers::stopAndWait(int ms) {
  stop_.request_stop();
  pool_.clear();
  return pool_.waitForDone(ms);
}

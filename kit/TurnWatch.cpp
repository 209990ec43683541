#include "kit/TurnWatch.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>

#include <glib.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A glib source that is never ready: the loop prepares it just before it
// polls (a turn ends) and checks it just after the poll returns (one begins).
// Of the highest priority, so it is prepared and checked on every iteration.
struct Probe {
  GSource source;
  TurnWatch* watch;
};

gboolean prepare(GSource* source, gint* timeout) {
  reinterpret_cast<Probe*>(source)->watch->turnEnds();
  *timeout = -1;
  return FALSE;
}

gboolean check(GSource* source) {
  reinterpret_cast<Probe*>(source)->watch->turnBegins();
  return FALSE;
}

gboolean dispatch(GSource*, GSourceFunc, gpointer) { return TRUE; }

GSourceFuncs probeFuncs = {prepare, check, dispatch, nullptr, nullptr, nullptr};

// How long the thread has waited, ready, for a processor: the second figure
// of its schedstat (nanoseconds), 0 where the kernel keeps none.
qint64 readyWaitNs(int fd) {
  if (fd < 0) return 0;
  char text[96];
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  text[n] = '\0';
  char* rest = nullptr;
  std::strtoll(text, &rest, 10);
  return std::strtoll(rest, nullptr, 10);
}

// The processor time the calling thread has had, in nanoseconds. Where the
// kernel accounts for the hypervisor, time the virtual machine's processor
// was taken away is not in it.
qint64 threadCpuNs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// How often the calling thread has given up its processor to wait.
qint64 waitsSoFar() {
  rusage usage{};
  ::getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

}  // namespace

struct TurnWatch::Hook {
  Probe* probe = nullptr;
  int schedstat = -1;
  // Without glib's loop, Qt's own signals: they frame less of a turn.
  QMetaObject::Connection awake, aboutToBlock;

  ~Hook() {
    if (schedstat >= 0) ::close(schedstat);
    if (probe) {
      g_source_destroy(&probe->source);
      g_source_unref(&probe->source);
    }
    QObject::disconnect(awake);
    QObject::disconnect(aboutToBlock);
  }
};

TurnWatch::TurnWatch(qint64 limitMs) : limitMs_(limitMs), hook_(std::make_unique<Hook>()) {
  clock_.start();
  hook_->schedstat = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (dispatcher && dispatcher->inherits("QEventDispatcherGlib")) {
    auto* probe = reinterpret_cast<Probe*>(g_source_new(&probeFuncs, sizeof(Probe)));
    probe->watch = this;
    g_source_set_priority(&probe->source, INT_MIN);
    g_source_set_can_recurse(&probe->source, TRUE);
    g_source_attach(&probe->source, g_main_context_get_thread_default() ? g_main_context_get_thread_default()
                                                                        : g_main_context_default());
    hook_->probe = probe;
  } else if (dispatcher) {
    hook_->awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] { turnBegins(); });
    hook_->aboutToBlock =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { turnEnds(); });
  }
}

TurnWatch::~TurnWatch() = default;

std::unique_ptr<TurnWatch> TurnWatch::fromEnvironment() {
  bool ok = false;
  const qint64 limit = qEnvironmentVariable("ORVIK_WATCHDOG_MS").toLongLong(&ok);
  if (!ok || limit <= 0) return nullptr;
  return std::make_unique<TurnWatch>(limit);
}

void TurnWatch::turnBegins() {
  if (began_ >= 0) return;
  began_ = clock_.nsecsElapsed();
  readyWaitAtBegin_ = readyWaitNs(hook_->schedstat);
  cpuAtBegin_ = threadCpuNs();
  waitsAtBegin_ = waitsSoFar();
}

void TurnWatch::turnEnds() {
  if (began_ < 0) return;
  // Time the thread stood ready while others had the processors is the
  // machine's load, not the turn's work: it is left out. A turn that never
  // waited took just its processor time, which also leaves out what the
  // hypervisor took; one that waited counts its waits in full.
  qint64 took = 0;
  if (waitsSoFar() == waitsAtBegin_) {
    took = threadCpuNs() - cpuAtBegin_;
  } else {
    const qint64 stoodReady = readyWaitNs(hook_->schedstat) - readyWaitAtBegin_;
    took = clock_.nsecsElapsed() - began_ - std::max<qint64>(stoodReady, 0);
  }
  ++turns_;
  if (took > longestNs_) {
    longestNs_ = took;
    longestAt_ = began_;
  }
  if (took > limitMs_ * 1000000) ++overLimit_;
  began_ = -1;
}

QString TurnWatch::summary() const {
  return QStringLiteral("event-loop turns: %1, longest %2 ms at %3 s, %4 over the limit of %5 ms")
      .arg(turns_)
      .arg(double(longestNs_) / 1e6, 0, 'f', 1)
      .arg(double(longestAt_) / 1e9, 0, 'f', 1)
      .arg(overLimit_)
      .arg(limitMs_);
}

int TurnWatch::report(int status) {
  turnEnds();
  std::fprintf(stderr, "%s\n", qPrintable(summary()));
  return status == 0 && overLimit_ > 0 ? overLimitStatus : status;
}

#include "app/UnixSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int pipeFds[2] = {-1, -1};

void onSignal(int number) {
  // Only async-signal-safe work here: hand the number to the event loop. The
  // interrupted code may be about to read errno, which a failed write would change.
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const auto n = ::write(pipeFds[0], &byte, 1);
  errno = saved;
}
}  // namespace

UnixSignals::UnixSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeFds) != 0) return;
  // A flood of signals before the loop reads them must not block the handler:
  // past a full buffer they are dropped, and one is enough to stop.
  ::fcntl(pipeFds[0], F_SETFL, ::fcntl(pipeFds[0], F_GETFL) | O_NONBLOCK);
  notifier_ = new QSocketNotifier(pipeFds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    unsigned char byte = 0;
    if (::read(pipeFds[1], &byte, 1) == 1) emit terminationRequested(byte);
  });
  struct sigaction action{};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
  // A write past the file-size limit (ulimit -f) then fails as on a full disk,
  // and the settings live on in memory, instead of the signal killing us.
  ::signal(SIGXFSZ, SIG_IGN);
}

UnixSignals::~UnixSignals() {
  struct sigaction action{};
  action.sa_handler = SIG_DFL;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
}

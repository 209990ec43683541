#pragma once

#include "FaultRig.h"

#include <QFile>
#include <QProcess>
#include <QSocketNotifier>

#include <memory>

#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <unistd.h>

// What the battery's fault tests share: UPower's stand-in, a way to count
// what the program asks it and what it opens, and a view of its own of
// /sys/class/power_supply for the program.
namespace BatteryRig {

// python3-dbusmock's UPower on `bus`, with a display device that is a
// battery at 75 %, discharging.
struct UPowerMock {
  QProcess mock;
  explicit UPowerMock(const QString& bus) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", bus);
    mock.setProcessEnvironment(env);
    mock.setStandardOutputFile(QProcess::nullDevice());
    mock.start("/usr/bin/python3", {"-m", "dbusmock", "--system", "--template", "upower"});
  }
  ~UPowerMock() {
    mock.kill();  // stopped or not
    mock.waitForFinished();
  }
  static bool setUp(const QString& bus) {
    return QTest::qWaitFor([&] {
      return QProcess::execute("dbus-send", {"--bus=" + bus, "--print-reply", "--dest=org.freedesktop.UPower",
                                             "/org/freedesktop/UPower", "org.freedesktop.DBus.Mock.SetupDisplayDevice",
                                             "uint32:2", "uint32:2", "double:75", "double:30", "double:40",
                                             "double:10", "int64:7200", "int64:0", "boolean:true", "string:",
                                             "uint32:1"}) == 0;
    }, 10000);
  }
};

// The calls to UPower's device properties on `bus`, as a monitor of the bus sees them.
class UPowerCalls {
 public:
  explicit UPowerCalls(const QString& bus) {
    monitor_.start("dbus-monitor", {"--address", bus,
                                    "type='method_call',destination='org.freedesktop.UPower',member='GetAll'"});
    monitor_.waitForStarted();
  }
  ~UPowerCalls() {
    monitor_.kill();
    monitor_.waitForFinished();
  }
  int count() {
    seen_ += monitor_.readAllStandardOutput();
    return int(seen_.count("member=GetAll"));
  }

 private:
  QProcess monitor_;
  QByteArray seen_;
};

// Each time anyone opens the file at `path`, however it was reached.
class Opens {
 public:
  explicit Opens(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0 || inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN) < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
      alignas(inotify_event) char buffer[4096];
      for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
          ++count_;
      }
    });
  }
  ~Opens() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
  }
  int count() const { return count_; }

 private:
  int fd_;
  std::unique_ptr<QSocketNotifier> notifier_;
  int count_ = 0;
};

inline const char* suppliesFolder = "/sys/class/power_supply";

// Runs in the program's child before it starts: a mount namespace of its own
// in which `folder` lies over the supplies. Exits 77 where that is refused.
inline std::function<void()> suppliesFrom(const QString& folder) {
  return [path = QFile::encodeName(folder)] {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(path.constData(), suppliesFolder, nullptr, MS_BIND, nullptr) != 0)
      ::_exit(77);
  };
}

// Why the program cannot be given supplies of its own here; empty when it can.
inline QString suppliesRefused() {
  if (::geteuid() != 0) return "a mount namespace of its own needs root";
  QTemporaryDir dir;
  QProcess probe;
  probe.setChildProcessModifier(suppliesFrom(dir.path()));
  probe.start("true", {});
  probe.waitForFinished();
  if (probe.exitCode() != 0) return "this machine refuses a mount namespace (unshare -m) or a bind mount over " +
                                    QString(suppliesFolder);
  return {};
}

}  // namespace BatteryRig

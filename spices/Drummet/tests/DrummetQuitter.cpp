// Quits the way the program does while the clean-up scans the home folder:
// starts a scan of $HOME, leaves the event loop `argv[1]` ms later and then
// lets the spice go, as the shell does after its event loop has ended. It
// says "quitting" as it leaves the loop, "delivered" if the scan ended first.
#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Environment.h"
#include "spices/Drummet/DrummetSpice.h"
#include "spices/Drummet/linux/HomeScanSource.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <stop_token>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int delay = argc > 1 ? QByteArray(argv[1]).toInt() : 100;
  SystemClock clock;
  ProcessEnvironment environment;
  std::stop_source quitting;  // as main fires it when the program quits
  auto spice = std::make_unique<DrummetSpice>(Context{&clock, nullptr, &environment, {}, quitting.get_token()},
                                              std::make_unique<HomeScanSource>(&environment));
  QObject::connect(spice.get(), &DrummetSpice::isScanningChanged, [&] {
    if (!spice->isScanning()) std::puts("delivered");
  });
  spice->scan();
  QTimer::singleShot(delay, &app, [&quitting] {
    std::puts("quitting");
    std::fflush(stdout);
    quitting.request_stop();
    QCoreApplication::quit();
  });
  const int code = QCoreApplication::exec();
  spice.reset();
  return code;
}

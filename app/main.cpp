#include "app/UnixSignals.h"
#include "kit/Clock.h"
#include "kit/Defaults.h"
#include "kit/Environment.h"
#include "kit/QmlSetup.h"
#include "kit/Services.h"
#include "kit/Stall.h"
#include "platform/linux/LinuxDesktop.h"

#include <QApplication>

int main(int argc, char** argv) {
  prepareQml();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orvik");
  QApplication::setQuitOnLastWindowClosed(false);

  SystemClock clock;
  JsonFileDefaults defaults(JsonFileDefaults::standardPath());
  ProcessEnvironment environment;
  Services::install({&clock, &defaults, &environment});
  LinuxDesktop linuxDesktop;
  Desktop::install(linuxDesktop.desktop());

  Stall stall;
  UnixSignals signals_;
  QObject::connect(&signals_, &UnixSignals::terminationRequested, &app, [] { QApplication::quit(); });
  QObject::connect(&app, &QApplication::aboutToQuit, &stall, [&stall] { stall.restAll(); });
  return app.exec();
}

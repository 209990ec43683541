#include "app/AppDelegate.h"
#include "app/Blend.h"
#include "app/CommandLine.h"
#include "app/QuickShellWindows.h"
#include "app/SingleInstance.h"
#include "app/UnixSignals.h"
#include "app/Updates.h"
#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Defaults.h"
#include "kit/Environment.h"
#include "kit/QmlSetup.h"
#include "kit/TurnWatch.h"
#include "platform/linux/LinuxDesktop.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <stop_token>

int main(int argc, char** argv) {
  QApplication::setApplicationName(QStringLiteral("Orvik"));
  QApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));
  // The desktop matches the program's windows to its desktop entry by this name.
  QApplication::setDesktopFileName(QStringLiteral(ORVIK_APP_ID));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const auto status = CommandLine::handle(arguments)) return *status;

  prepareQml();
  // Over X's shared memory, every repaint of a place painted before waits for
  // the server's reply first: one round trip a frame while the glass steams.
  // The icon is tiny and the windows mostly still, so plain image requests
  // cost less. A value set in the environment stands.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  // From the first instant: a signal that arrives while the program starts
  // waits in the event loop and then runs the normal stop sequence.
  UnixSignals signals_;
  QObject::connect(&signals_, &UnixSignals::terminationRequested, &app, [] { QApplication::quit(); });
  QTranslator translator;
  if (translator.load(QLocale(), QStringLiteral("orvik"), QStringLiteral("_"), QStringLiteral(":/i18n")))
    QApplication::installTranslator(&translator);
  // Closing the dashboard or the onboarding leaves the program in the tray.
  QApplication::setQuitOnLastWindowClosed(false);

  SingleInstance instance;
  if (!instance.acquire()) {
    // The running one opens its dashboard, so a start from the launcher shows
    // it: that is this start done, not failed. Only a running one that cannot
    // be reached is a failure.
    std::fputs("Orvik is already running.\n", stderr);
    return instance.tellRunning() ? 0 : 1;
  }

  SystemClock clock;
  // Each change is synced to disk: on the program's own thread, never in a turn.
  JsonFileDefaults defaults(JsonFileDefaults::standardPath(), JsonFileDefaults::Writes::inBackground);
  ProcessEnvironment environment;
  LinuxDesktop linuxDesktop;
  std::stop_source quitting;
  QObject::connect(&app, &QApplication::aboutToQuit, &app, [&quitting] { quitting.request_stop(); });
  const Context context{&clock, &defaults, &environment, linuxDesktop.desktop(), quitting.get_token()};

  QuickShellWindows windows(context);
  Updates updates;
  AppDelegate delegate({&windows, &updates, Blend::processorShare(), {}}, context);

  QObject::connect(&app, &QApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
  QObject::connect(&instance, &SingleInstance::startedAgain, &delegate, &AppDelegate::showDashboard);
  delegate.applicationDidFinishLaunching();
  // For tests: measures every turn of the event loop, reported at exit.
  const auto watch = TurnWatch::fromEnvironment();
  const int status = app.exec();
  return watch ? watch->report(status) : status;
}

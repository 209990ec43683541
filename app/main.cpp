// The program: docks its icon first, then loads the shell module that holds
// the rest (Qt Quick, the spices and what they link) on a thread of its own,
// and hands the icon over: the tray sees the icon about as soon as a bare Qt
// tray program's.
#include "app/CommandLine.h"
#include "app/ShellStart.h"
#include "app/SingleInstance.h"
#include "app/UnixSignals.h"
#include "kit/ChaiGlassRenderer.h"
#include "kit/ProgramModule.h"
#include "kit/TurnWatch.h"
#include "platform/linux/TrayPicture.h"
#include "platform/linux/TrayStatusBar.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <thread>

int main(int argc, char** argv) {
  QApplication::setApplicationName(QStringLiteral("Orvik"));
  QApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));
  // The desktop matches the program's windows to its desktop entry by this name.
  QApplication::setDesktopFileName(QStringLiteral(ORVIK_APP_ID));
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const auto status = CommandLine::handle(arguments)) return *status;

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

  ShellStart start;
  start.icon = std::make_unique<QSystemTrayIcon>();
  // Hosts that show a menu of their own (StatusNotifierItem) look for it only
  // as the icon appears: the shell fills this one.
  start.menu = std::make_unique<QMenu>();
  start.icon->setContextMenu(start.menu.get());
  // The glass at rest, in the light glyphs most (dark) panels read, until the
  // shell draws it in the panel's own colour.
  auto resting = std::make_shared<TrayPicture>();
  resting->painter = [](int pixels, qreal dpr) {
    return ChaiGlassRenderer::statusImage(0, 0, pixels, dpr, TrayStatusBar::lightGlyphs());
  };
  start.icon->setIcon(QIcon(new TrayPictureEngine(resting)));
  start.icon->show();

  // A second start while the shell loads is answered once it runs.
  bool askedAgain = false;
  QObject::connect(&instance, &SingleInstance::startedAgain, &app, [&start, &askedAgain] {
    if (start.startedAgain) {
      start.startedAgain();
    } else {
      askedAgain = true;
    }
  });
  const auto startShell = [&start, &askedAgain](const ProgramModule::Loaded& shell) {
    if (!shell.entry) {
      std::fprintf(stderr, "Orvik cannot start without its shell module: %s\n", qPrintable(shell.error));
      QApplication::exit(1);
      return;
    }
    reinterpret_cast<StartShell>(shell.entry)(start);
    if (askedAgain) start.startedAgain();
  };
  // From the loop's first turn, once the icon's dock request has gone out,
  // the dynamic loader maps the module and the libraries under it on a thread
  // of its own; the shell then starts on the main thread. Joined before the
  // application object goes.
  const QString path = ProgramModule::besideProgram(ORVIK_SHELL_FROM_PROGRAM);
  std::thread loading;
  QTimer::singleShot(0, &app, [&app, &loading, path, startShell] {
    loading = std::thread([&app, path, startShell] {
      const ProgramModule::Loaded shell = ProgramModule::load(path, startShellSymbol);
      QMetaObject::invokeMethod(&app, [startShell, shell] { startShell(shell); }, Qt::QueuedConnection);
    });
  });

  // For tests: measures every turn of the event loop, reported at exit.
  const auto watch = TurnWatch::fromEnvironment();
  int status = app.exec();
  if (loading.joinable()) loading.join();
  status = watch ? watch->report(status) : status;
  // The shell goes before the application object, and before the icon it
  // took over (which it owns then).
  start.shell.reset();
  return status;
}

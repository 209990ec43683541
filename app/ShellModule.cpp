// The shell module's entry: everything the program runs once its icon has
// docked. Qt Quick and what the spices link are mapped with this module, so
// none of it is loaded before the icon shows.
#include "app/AppDelegate.h"
#include "app/Blend.h"
#include "app/QuickShellWindows.h"
#include "app/ShellStart.h"
#include "app/Updates.h"
#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Defaults.h"
#include "kit/Environment.h"
#include "kit/QmlSetup.h"
#include "platform/linux/LinuxDesktop.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include <memory>
#include <stop_token>
#include <type_traits>

namespace {

// Made in the order the parts depend on each other, torn down in reverse.
class Shell final : public QObject {
 public:
  explicit Shell(ShellStart& start)
      // Each change is synced to disk: on the program's own thread, never in a turn.
      : defaults_(JsonFileDefaults::standardPath(), JsonFileDefaults::Writes::inBackground),
        linuxDesktop_({.menu = std::move(start.menu), .icon = std::move(start.icon)}),
        context_{&clock_, &defaults_, &environment_, linuxDesktop_.desktop(), quitting_.get_token()},
        windows_(context_),
        delegate_({&windows_, &updates_, Blend::processorShare(), {}}, context_) {
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { quitting_.request_stop(); });
    connect(qApp, &QCoreApplication::aboutToQuit, &delegate_, &AppDelegate::applicationWillTerminate);
    delegate_.applicationDidFinishLaunching();
  }

  void startedAgain() { delegate_.showDashboard(); }

 private:
  SystemClock clock_;
  JsonFileDefaults defaults_;
  ProcessEnvironment environment_;
  LinuxDesktop linuxDesktop_;
  std::stop_source quitting_;
  const Context context_;
  QuickShellWindows windows_;
  Updates updates_;
  AppDelegate delegate_;
};

}  // namespace

extern "C" Q_DECL_EXPORT void orvik_start_shell(ShellStart& start) {
  prepareQml();
  // Qt makes a static plugin's object the first time it is asked for, with no
  // lock, and each engine's loading thread asks for every QML plugin's at its
  // first import: two windows loading at once could each make one and drop
  // the other. Made here first, on the main thread, before any engine.
  for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) plugin.instance();
  auto shell = std::make_unique<Shell>(start);
  start.startedAgain = [running = shell.get()] { running->startedAgain(); };
  start.shell = std::move(shell);
}
static_assert(std::is_same_v<decltype(&orvik_start_shell), StartShell>);

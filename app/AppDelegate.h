#pragma once

#include "app/ShellWindows.h"
#include "kit/Clock.h"
#include "kit/Context.h"
#include "kit/Steam.h"
#include "platform/StatusBar.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class Stall;
class Updates;

// The processor's share of time since the previous call, 0…1.
using LoadProbe = std::function<double()>;

// The shell's controller: the tray icon with its glass, the popover, the load
// timer that steams the glass, the dashboard and onboarding windows, the first
// window at start-up and the stop sequence.
class AppDelegate : public QObject {
  Q_OBJECT
 public:
  struct Parts {
    ShellWindows* windows = nullptr;
    Updates* updates = nullptr;
    LoadProbe loadProbe;
    std::function<std::unique_ptr<Stall>(const Context&)> buildStall;  // Blend::build when empty
  };

  static constexpr const char* hasLaunchedKey = "app.hasLaunched";
  static constexpr const char* statusName = "orvik.status";
  static constexpr double loadInterval = 15;
  static constexpr double loadThreshold = 0.35;
  static constexpr double loadRise = 2.5;
  static constexpr double panelLoad = 0.75;
  static constexpr double welcomeRise = 6;
  static constexpr double dashboardDelay = 0.3;
  static constexpr double onboardingDelay = 0.4;
  // How long after start-up, with no tray found, the dashboard opens.
  static constexpr double noTrayDelay = 1.0;
  // A tray click this soon after the popover closed itself is the click that closed it.
  static constexpr double closingClick = 0.3;

  // Creates the steam, which reads "steam.alwaysOn" now.
  AppDelegate(Parts parts, const Context& context, QObject* parent = nullptr);
  ~AppDelegate() override;

  // Start-up: the tray icon; then, from the event loop (or the first click or
  // window asked for, if sooner), the stall, load timer, demo, updates and
  // first window.
  void applicationDidFinishLaunching();
  // Stop: load timer off, steam cooled, every steeping spice rested. Runs once.
  void applicationWillTerminate();

  void togglePanel();
  // Closes the popover when it is open or opening, as the shell's own act.
  void closePanel();
  void showDashboard();
  void showOnboarding();

  Stall* stall() const { return stall_.get(); }
  Steam& steam() { return steam_; }
  StatusItem* statusItem() const { return statusItem_.get(); }
  Popover* panel() const { return panel_.get(); }
  ShellWindow* dashboard() const { return dashboard_.get(); }
  ShellWindow* onboarding() const { return onboarding_.get(); }
  bool isWatchingLoad() const { return loadTimer_ && loadTimer_->isActive(); }

 private:
  void installStatusItem();
  void start();
  void watchLoad();
  void loadTick(double cpu);
  void clicked(StatusItem::Click button);
  void panelClosed();
  void finishOnboarding();

  Parts parts_;
  Context context_;
  std::unique_ptr<Stall> stall_;
  Steam steam_;
  std::unique_ptr<StatusItem> statusItem_;
  double frameLevel_ = 0;
  double framePhase_ = 0;
  // Windows go before the stall they show.
  std::unique_ptr<Popover> panel_;
  std::unique_ptr<ShellWindow> dashboard_;
  std::unique_ptr<ShellWindow> onboarding_;
  bool closingPanel_ = false;
  std::optional<Duration> panelClosedItselfAt_;
  bool stopped_ = false;
  Timer starting_;
  Timer loadTimer_;
  Timer firstWindow_;
};

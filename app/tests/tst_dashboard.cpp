#include "app/ShellActions.h"
#include "kit/Stall.h"
#include "kit/testing/QuickTestSetup.h"
#include "kit/testing/Screenshots.h"
#include "kit/testing/TestSpice.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_TestingPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_ShellPlugin)

// Builds stalls of test spices for the views, each on defaults of its own.
// Stalls live as long as the fixture, so a view torn down after a test never
// reads a freed spice.
class Fixture : public QObject {
  Q_OBJECT
 public:
  explicit Fixture(ManualClock* clock) : clock_(clock) {}

  // A stall with the line-up's spices whose ids are given (all ten when none
  // are), after seeding the defaults as a previous run would have left them;
  // `reasons` replaces the reasons of some spices; `platformWords` gives them
  // the roles and summaries this desktop words for itself.
  Q_INVOKABLE Stall* stall(const QStringList& ids = {}, const QVariantMap& seeds = {},
                           const QVariantMap& reasons = {}, bool platformWords = false) {
    auto& entry = entries_.emplace_back(std::make_unique<Entry>());
    for (auto it = seeds.begin(); it != seeds.end(); ++it) entry->defaults.seed(it.key(), Defaults::normalised(it.value()));
    entry->stall = std::make_unique<Stall>(Context{clock_, &entry->defaults, nullptr, {}});
    QQmlEngine::setObjectOwnership(entry->stall.get(), QQmlEngine::CppOwnership);
    for (auto identity : platformWords ? TestSpice::lineUpInPlatformWords() : TestSpice::lineUp()) {
      if (!ids.isEmpty() && !ids.contains(identity.id)) continue;
      if (reasons.contains(identity.id)) identity.reason = reasons.value(identity.id).toString();
      entry->stall->add(new TestSpice(identity));
    }
    return entry->stall.get();
  }

  // What the stall's defaults hold under `key`, or undefined.
  Q_INVOKABLE QVariant stored(Stall* stall, const QString& key) const {
    const Entry* e = find(stall);
    return e ? e->defaults.object(key) : QVariant();
  }
  Q_INVOKABLE void forget(Stall* stall, const QString& key) {
    if (Entry* e = find(stall)) e->defaults.remove(key);
  }

  // Whether a tray shows the icons, as the shell tells its windows.
  Q_INVOKABLE TrayPresence* tray(bool found) {
    auto& tray = trays_.emplace_back(std::make_unique<TrayPresence>());
    tray->setFound(found);
    QQmlEngine::setObjectOwnership(tray.get(), QQmlEngine::CppOwnership);
    return tray.get();
  }
  Q_INVOKABLE void setFound(TrayPresence* tray, bool found) { tray->setFound(found); }

  // A file under the build folder's screenshots/, its folder made.
  Q_INVOKABLE QString screenshotPath(const QString& name) const { return ::screenshotPath(name); }
  Q_INVOKABLE bool exists(const QString& path) const { return QFileInfo::exists(path); }

 private:
  struct Entry {
    MemoryDefaults defaults;
    std::unique_ptr<Stall> stall;
  };
  Entry* find(const Stall* stall) const {
    for (const auto& e : entries_) {
      if (e->stall.get() == stall) return e.get();
    }
    return nullptr;
  }

  ManualClock* clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<TrayPresence>> trays_;
};

class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    expose("testClock", &clock);
    expose("fixture", &fixture_);
  }

 private:
  Fixture fixture_{&clock};
};

QUICK_TEST_MAIN_WITH_SETUP(dashboard, Setup)
#include "tst_dashboard.moc"

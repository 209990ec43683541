#include "kit/testing/QuickTestSetup.h"
#include "kit/testing/Screenshots.h"
#include "spices/Pellow/PellowSpice.h"
#include "spices/Pellow/tests/ProcFixture.h"

#include <QLocale>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_PellowPlugin)

// A gauge spice on fixture files and the manual clock, driven from the tests.
class Rig : public QObject {
  Q_OBJECT
  Q_PROPERTY(PellowSpice* spice READ spice CONSTANT)

 public:
  Rig(ManualClock* clock, const Context& context)
      : clock_(clock),
        spice_(context, std::make_unique<VitalsReader>(proc_.root(), proc_.physicalMemory())) {}

  PellowSpice* spice() { return &spice_; }

  Q_INVOKABLE void steep() { spice_.steep(); }
  Q_INVOKABLE void rest() { spice_.rest(); }
  Q_INVOKABLE void tick() { clock_->advance(seconds(1)); }
  // Counters for the next sample: busy and idle ticks since the start.
  Q_INVOKABLE void setTicks(double busy, double idle) {
    proc_.writeStat(ProcFixture::Cpu{quint64(busy), 0, 0, quint64(idle)});
  }
  Q_INVOKABLE void setMemory(double totalKB, double availableKB, double unevictableKB, double physical) {
    proc_.physical = quint64(physical);
    proc_.writeMeminfo({{"MemTotal", quint64(totalKB)}, {"MemAvailable", quint64(availableKB)},
                        {"Unevictable", quint64(unevictableKB)}});
  }
  // A file under the build folder's screenshots/, its folder made.
  Q_INVOKABLE QString screenshotPath(const QString& name) const { return ::screenshotPath(name); }
  Q_INVOKABLE void reset() {
    spice_.rest();
    setTicks(0, 0);
    setMemory(16777216, 12582912, 0, double(ProcFixture::totalBytes));
  }

 private:
  ManualClock* clock_;
  ProcFixture proc_;
  PellowSpice spice_;
};

class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    QLocale::setDefault(QLocale::c());
    expose("rig", &rig_);
  }

 private:
  Rig rig_{&clock, context};
};

QUICK_TEST_MAIN_WITH_SETUP(pellowviews, Setup)
#include "tst_pellowviews.moc"

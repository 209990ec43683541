#include "spices/Hesk/testing/SysfsFixture.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

void SysfsFixture::addSupply(const QString& name, const Attributes& attributes) {
  if (!QDir(root()).mkpath(name)) qFatal("cannot make a supply folder");
  for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) write(name, it.key(), it.value());
}

void SysfsFixture::apply(const Attributes& changes) {
  for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
    const qsizetype slash = it.key().indexOf(u'/');
    const QString supply = it.key().left(slash);
    const QString attribute = it.key().mid(slash + 1);
    if (it.value().isNull()) {
      QFile::remove(dir_.filePath(supply + u'/' + attribute));
    } else {
      if (!QDir(root()).mkpath(supply)) qFatal("cannot make a supply folder");
      write(supply, attribute, it.value());
    }
  }
}

void SysfsFixture::makeFifo(const QString& key) {
  const QString path = dir_.filePath(key);
  QFile::remove(path);
  if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0) qFatal("cannot make a FIFO");
}

void SysfsFixture::write(const QString& supply, const QString& attribute, const QString& text) {
  QFile file(dir_.filePath(supply + u'/' + attribute));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write a supply attribute");
  file.write((text + u'\n').toUtf8());
}

void SysfsFixture::addLaptop() {
  addSupply("BAT0", {{"type", "Battery"},
                     {"present", "1"},
                     {"status", "Discharging"},
                     {"capacity", "80"},
                     {"cycle_count", "412"},
                     {"energy_full_design", "50000000"},
                     {"energy_full", "45600000"},
                     {"energy_now", "36480000"},
                     {"power_now", "11400000"},
                     {"voltage_min_design", "11400000"},
                     {"voltage_now", "12000000"}});
  addSupply("AC", {{"type", "Mains"}, {"online", "0"}});
}

void SysfsFixture::addCharger() {
  addSupply("BAT1", {{"type", "Battery"},
                     {"scope", "System"},
                     {"present", "1"},
                     {"status", "Charging"},
                     {"capacity", "50"},
                     {"cycle_count", "88"},
                     {"health", "Good"},
                     {"temp", "251"},
                     {"charge_full_design", "5000000"},
                     {"charge_full", "3950000"},
                     {"charge_now", "1975000"},
                     {"current_now", "1500000"},
                     {"voltage_now", "7600000"}});
  addSupply("ADP1", {{"type", "Mains"}, {"online", "1"}});
}

// 50 Wh at 11.4 V is 4386 mAh, 45.6 Wh is 4000; 11.4 W from 12 V is 950 mA;
// 36.48 Wh at 11.4 W lasts 192 minutes.
Charge SysfsFixture::laptopReading() {
  Charge c;
  c.percent = 0.8;
  c.minutesRemaining = 192;
  c.cycleCount = 412;
  c.designCapacity = 4386;
  c.maxCapacity = 4000;
  c.voltage = 12.0;
  c.amperage = -0.95;
  return c;
}

// 1975 mAh to go at 1.5 A is 79 minutes; 251 tenths of a degree are 25.1 °C.
Charge SysfsFixture::chargerReading() {
  Charge c;
  c.percent = 0.5;
  c.isCharging = true;
  c.isPluggedIn = true;
  c.minutesRemaining = 79;
  c.cycleCount = 88;
  c.designCapacity = 5000;
  c.maxCapacity = 3950;
  c.voltage = 7.6;
  c.amperage = 1.5;
  c.temperature = 25.1;
  return c;
}

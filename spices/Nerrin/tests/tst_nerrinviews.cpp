#include "kit/testing/QuickTestSetup.h"
#include "platform/fake/FakeAppIcons.h"
#include "platform/fake/FakeWorkspace.h"
#include "spices/Nerrin/NerrinSpice.h"
#include "spices/Nerrin/testing/RecordingAlert.h"

#include <QImage>
#include <QLocale>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_NerrinPlugin)

// The views' test rig, handed to QML as `rig`: focus spices on the fake
// workspace, program icons the test sets, and the manual clock. A program is
// given as {id, name, active, hidden}.
class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    QLocale::setDefault(QLocale::c());
    context.desktop.workspace = &workspace_;
    context.desktop.appIcons = &icons_;
    expose("rig", this);
  }

  // Switched on, with an empty list and nothing running.
  Q_INVOKABLE NerrinSpice* makeSpice() {
    defaults.remove(QLatin1String(NerrinSpice::key));
    workspace_.setRunning({});
    auto* spice = new NerrinSpice(context, std::make_unique<RecordingAlert>(), this);
    spice->setIsEnabled(true);
    spice->steep();
    return spice;
  }
  // Switched on, with `count` programs listed ("app.0" on) as the store held them.
  Q_INVOKABLE NerrinSpice* makeSpiceListing(int count) {
    NerrinSpice* spice = makeSpice();
    QList<Blocked> list;
    for (int i = 0; i < count; ++i) list.append({"app." + QString::number(i), "App " + QString::number(i)});
    defaults.setData(QLatin1String(NerrinSpice::key), *Blocked::encodeList(list));
    spice->steep();
    return spice;
  }
  Q_INVOKABLE void setRunning(const QVariantList& programs) {
    QList<RunningApp> apps;
    qint64 pid = 100;
    for (const QVariant& p : programs) {
      const QVariantMap m = p.toMap();
      RunningApp app{m.value("id").toString(), m.value("name").toString(), ++pid};
      app.regular = true;
      app.active = m.value("active").toBool();
      app.hidden = m.value("hidden").toBool();
      apps << app;
    }
    workspace_.setRunning(apps);
  }
  Q_INVOKABLE QVariant blocked(const QString& id, const QString& name) const {
    return QVariant::fromValue(Blocked{id, name});
  }
  // A session of `minutes` that began `secondsAgo` before now.
  Q_INVOKABLE QVariant session(double minutes, double secondsAgo, double interruptions = 0) const {
    return QVariant::fromValue(Session{clock.wallNow().addMSecs(qint64(-secondsAgo * 1000)), qint64(minutes),
                                       qint64(interruptions)});
  }
  // A program whose desktop entry has an icon: a plain square of `colour`.
  Q_INVOKABLE void setIcon(const QString& id, const QString& colour) {
    QImage square(64, 64, QImage::Format_ARGB32_Premultiplied);
    square.fill(QColor(colour));
    icons_.setIcon(id, square);
  }
  Q_INVOKABLE int iconRequests() const { return icons_.requests(); }
  // The share of an item grab's pixels near `colour`.
  Q_INVOKABLE double share(const QVariant& image, const QString& colour) const {
    const QImage grabbed = image.value<QImage>().convertToFormat(QImage::Format_ARGB32);
    const QColor want(colour);
    qsizetype near = 0;
    for (int y = 0; y < grabbed.height(); ++y) {
      for (int x = 0; x < grabbed.width(); ++x) {
        const QColor c = grabbed.pixelColor(x, y);
        if (c.alpha() > 200 && qAbs(c.red() - want.red()) + qAbs(c.green() - want.green()) +
                                       qAbs(c.blue() - want.blue()) < 24)
          ++near;
      }
    }
    return grabbed.isNull() ? 0 : double(near) / (qsizetype(grabbed.width()) * grabbed.height());
  }
  Q_INVOKABLE void advanceMs(double ms) { clock.advanceMs(ms); }
  Q_INVOKABLE int pending() const { return clock.pending(); }

 private:
  FakeWorkspace workspace_;
  FakeAppIcons icons_;
};

QUICK_TEST_MAIN_WITH_SETUP(nerrinviews, Setup)
#include "tst_nerrinviews.moc"

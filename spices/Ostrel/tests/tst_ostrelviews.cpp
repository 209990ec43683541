#include "kit/testing/QuickTestSetup.h"
#include "platform/fake/FakeAppIcons.h"
#include "platform/fake/FakeMonitors.h"
#include "platform/fake/FakeWindowControl.h"
#include "platform/fake/FakeWindowTrust.h"
#include "platform/fake/FakeWorkspace.h"
#include "spices/Ostrel/OstrelSpice.h"

#include <QLocale>
#include <QPainter>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Orvik_KitPlugin)
Q_IMPORT_QML_PLUGIN(Orvik_OstrelPlugin)

// The views' test rig, handed to QML as `rig`: placers on the fake window
// layer and the manual clock. One display of 1440 × 900 with a 25-pixel panel
// until a test sets others; "Quill" (org.example.quill) has an icon.
class Setup : public QuickTestSetup {
  Q_OBJECT
 public:
  Setup() {
    QLocale::setDefault(QLocale::c());
    context.desktop.windowTrust = &trust_;
    context.desktop.workspace = &workspace_;
    context.desktop.windowControl = &windows_;
    context.desktop.monitors = &monitors_;
    context.desktop.appIcons = &icons_;
    QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x3A, 0x7C, 0xA5));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(4, 4, 56, 56), 14, 14);
    painter.setBrush(QColor(0xF2, 0xE8, 0xD5));
    painter.drawRect(QRectF(18, 16, 28, 34));
    icons_.setIcon(QStringLiteral("org.example.quill"), icon);
    expose("rig", this);
  }

  // A steeping placer, as the shell leaves it before any view is made.
  Q_INVOKABLE OstrelSpice* makeSpice(bool trusted) {
    reset();
    trust_.setTrusted(trusted);
    auto* spice = new OstrelSpice(context, this);
    spice->steep();
    return spice;
  }
  Q_INVOKABLE void setTrusted(bool trusted) { trust_.setTrusted(trusted); }
  // One poll later, and what it asked shown: whatever changed before is on show.
  Q_INVOKABLE void tick() { clock.advance(OstrelSpice::lookInterval + OstrelSpice::answerGrid); }
  // Side by side from the origin, each {name, width, height (logical), scale, main, notch}.
  Q_INVOKABLE void setDisplays(const QVariantList& displays) {
    QList<Monitor> out;
    int x = 0;
    for (const QVariant& v : displays) {
      const QVariantMap m = v.toMap();
      Monitor d;
      d.name = m.value("name").toString();
      d.scale = m.value("scale", 1).toDouble();
      d.frame = QRect(x, 0, qRound(m.value("width").toDouble() * d.scale), qRound(m.value("height").toDouble() * d.scale));
      d.visibleFrame = d.frame;
      d.isMain = m.value("main").toBool();
      if (m.value("notch").toBool()) d.safeAreaInsets = QMargins(0, 32, 0, 0);
      x += d.frame.width();
      out << d;
    }
    monitors_.setMonitors(out);
  }
  // Another program in front with its focused window, {app, id, title, x, y,
  // width, height}; no title member: none. Made the new window at once.
  Q_INVOKABLE void showWindow(const QVariantMap& w) {
    RunningApp app{w.value("id").toString(), w.value("app").toString(), ++pid_};
    app.regular = app.active = true;
    std::optional<QString> title;
    if (w.contains("title")) title = w.value("title").toString();
    const QRect frame(w.value("x").toInt(), w.value("y").toInt(), w.value("width").toInt(), w.value("height").toInt());
    workspace_.setFrontmost(app);
    windows_.setFocused(windows_.addWindow({app, title, frame, {}, false}));
  }
  // This program's own window in front.
  Q_INVOKABLE void showOurs() {
    RunningApp app{QStringLiteral("orvik"), QStringLiteral("Orvik"), 1};
    app.isThisProgram = true;
    workspace_.setFrontmost(app);
    windows_.setFocused(windows_.addWindow({app, QStringLiteral("Orvik"), QRect(100, 100, 960, 640), {}, false}));
  }
  Q_INVOKABLE int requests() const { return int(windows_.requests().size()); }
  Q_INVOKABLE QRect lastRequest() const { return windows_.requests().isEmpty() ? QRect() : windows_.requests().last().second; }

 private:
  void reset() {
    workspace_.setFrontmost(std::nullopt);
    windows_.setFocused(std::nullopt);
    setDisplays({QVariantMap{{"name", "Main"}, {"width", 1440}, {"height", 900}, {"main", true}}});
    QList<Monitor> one = monitors_.monitors();
    one[0].visibleFrame = QRect(0, 25, 1440, 875);
    monitors_.setMonitors(one);
  }

  FakeWindowTrust trust_;
  FakeWorkspace workspace_;
  FakeWindowControl windows_;
  FakeMonitors monitors_;
  FakeAppIcons icons_;
  qint64 pid_ = 100;
};

QUICK_TEST_MAIN_WITH_SETUP(ostrelviews, Setup)
#include "tst_ostrelviews.moc"

#include "kit/testing/RealProgram.h"
#include "kit/testing/Screenshots.h"
#include "platform/fake/Trayers.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace RealProgram;

namespace {

QProcessEnvironment orvikEnvironment(const QTemporaryDir& home) {
  QDir().mkpath(home.filePath("config/orvik"));
  writeFile(home.filePath("config/orvik/defaults.json"), R"({"app.hasLaunched": true})");
  return environment(home.filePath("config"), home.path());
}

// A StatusNotifierWatcher with a host, as a panel such as Xfce's puts on the
// session bus: items register with it, and it says a host is there.
class TestWatcher : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
  Q_PROPERTY(int ProtocolVersion READ protocolVersion)
 public:
  static constexpr const char* service = "org.kde.StatusNotifierWatcher";
  TestWatcher() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    registered_ = bus.registerObject("/StatusNotifierWatcher", this,
                                     QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals |
                                         QDBusConnection::ExportAllProperties) &&
                  bus.registerService(service) &&
                  bus.registerService(QStringLiteral("org.kde.StatusNotifierHost-%1").arg(QCoreApplication::applicationPid()));
  }
  ~TestWatcher() override {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QStringLiteral("org.kde.StatusNotifierHost-%1").arg(QCoreApplication::applicationPid()));
    bus.unregisterService(service);
    bus.unregisterObject("/StatusNotifierWatcher");
  }
  bool isRegistered() const { return registered_; }
  QStringList items() const { return items_; }
  bool hostRegistered() const { return true; }
  int protocolVersion() const { return 0; }

 public slots:
  Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& item) {
    items_ << item;
    emit StatusNotifierItemRegistered(item);
  }
  Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString&) {}

 signals:
  Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString& item);

 private:
  QStringList items_;
  bool registered_ = false;
};

// What a host asks of an item, over the bus.
struct Item {
  QString service;

  QDBusMessage call(const QString& path, const QString& interface, const QString& method, const QVariantList& args) const {
    QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
    m.setArguments(args);
    return QDBusConnection::sessionBus().call(m, QDBus::Block, 5000);
  }
  QVariant property(const QString& name) const {
    const QDBusMessage reply = call("/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                                    {"org.kde.StatusNotifierItem", name});
    return reply.arguments().isEmpty() ? QVariant() : reply.arguments().constFirst().value<QDBusVariant>().variant();
  }
  QString menu() const { return qdbus_cast<QDBusObjectPath>(property("Menu")).path(); }
  // The sides of the pictures it offers.
  QList<int> pictureSides() const {
    QList<int> sides;
    const QDBusArgument pictures = property("IconPixmap").value<QDBusArgument>();
    pictures.beginArray();
    while (!pictures.atEnd()) {
      int w = 0, h = 0;
      QByteArray bytes;
      pictures.beginStructure();
      pictures >> w >> h >> bytes;
      pictures.endStructure();
      if (w == h && bytes.size() == w * h * 4) sides << w;
    }
    pictures.endArray();
    return sides;
  }
};

// One entry of an exported menu (com.canonical.dbusmenu's layout).
struct Entry {
  int id = 0;
  QVariantMap properties;
  QList<Entry> children;
};

Entry readEntry(const QDBusArgument& argument) {
  Entry entry;
  argument.beginStructure();
  argument >> entry.id >> entry.properties;
  argument.beginArray();
  while (!argument.atEnd()) {
    QDBusVariant child;
    argument >> child;
    entry.children << readEntry(child.variant().value<QDBusArgument>());
  }
  argument.endArray();
  argument.endStructure();
  return entry;
}

// The grey level of a pixel, 0…1.
double lightness(QRgb p) { return (0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p)) / 255; }

QImage grab(const QRect& area) {
  QTemporaryDir dir;
  const QString file = dir.filePath("area.png");
  run("import", {"-display", qEnvironmentVariable("DISPLAY"), "-window", "root", "-crop",
                 QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()), "+repage",
                 file});
  return QImage(file);
}

}  // namespace

// The real orvik on tray hosts other than the desktop's own trayer: a
// StatusNotifierItem host that shows menus, a panel of one colour that names
// none, and no tray at all.
class TestTrayHosts : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs the headless desktop (scripts/desktop start)");
  }

  // A host that calls ContextMenu opens the dashboard at once; a host that
  // shows the item's menu instead finds "Open Orvik" first and "Quit" last,
  // and each does what it says, as the popover's footer does.
  void rightClickOnAStatusNotifierHost() {
    Trayers::Stopped trayer;  // the icons are StatusNotifierItems alone
    QVERIFY(trayer.stopped);
    TestWatcher watcher;
    QVERIFY(watcher.isRegistered());
    QTemporaryDir home;
    QProcess orvik;
    orvik.setProcessEnvironment(orvikEnvironment(home));
    orvik.start(ORVIK_EXECUTABLE, {});
    QVERIFY(orvik.waitForStarted());
    // The glass and the tray hider's divider.
    QTRY_COMPARE_WITH_TIMEOUT(watcher.items().size(), 2, 10000);
    std::optional<Item> glass;
    for (const QString& service : watcher.items()) {
      const Item item{service};
      QCOMPARE(item.property("ItemIsMenu").toBool(), false);
      // Pictures for every size a host may show, each drawn at its size.
      const QList<int> sides = item.pictureSides();
      for (const int side : {16, 22, 24, 32, 64}) QVERIFY2(sides.contains(side), qPrintable(QString::number(side)));
      if (item.menu() != "/NO_DBUSMENU") {
        QVERIFY(!glass);  // the divider offers none
        glass = item;
      }
    }
    QVERIFY(glass);

    glass->call("/StatusNotifierItem", "org.kde.StatusNotifierItem", "ContextMenu", {10, 10});
    std::optional<XWindow> dashboard;
    QTRY_VERIFY_WITH_TIMEOUT((dashboard = viewableOfSize(dashboardSize)).has_value(), 10000);
    run("wmctrl", {"-i", "-c", dashboard->id});  // a closed window gets a new X window when shown again
    QTRY_VERIFY_WITH_TIMEOUT(!viewableOfSize(dashboardSize).has_value(), 5000);

    const QString menu = glass->menu();
    glass->call(menu, "com.canonical.dbusmenu", "AboutToShow", {0});
    const QDBusMessage layout = glass->call(menu, "com.canonical.dbusmenu", "GetLayout", {0, -1, QStringList()});
    QCOMPARE(layout.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(layout.arguments().size(), 2);
    const Entry root = readEntry(layout.arguments().at(1).value<QDBusArgument>());
    QList<Entry> entries;
    for (const Entry& e : root.children) {
      if (e.properties.value("visible", true).toBool()) entries << e;
    }
    QVERIFY(entries.size() >= 2);
    QCOMPARE(entries.first().properties.value("label").toString(), QString("Open Orvik"));
    QCOMPARE(entries.last().properties.value("label").toString(), QString("Quit"));
    const auto click = [&](const Entry& e) {
      glass->call(menu, "com.canonical.dbusmenu", "Event",
                  {e.id, QString("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    };
    click(entries.first());
    QTRY_VERIFY_WITH_TIMEOUT(viewableOfSize(dashboardSize).has_value(), 10000);
    click(entries.last());
    QVERIFY(orvik.waitForFinished(10000));
    QCOMPARE(orvik.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvik.exitCode(), 0);
  }

  // With no tray to show its icons, Orvik opens its dashboard by itself; a
  // tray that comes later takes the icons as ever.
  void noTrayOpensTheDashboard() {
    Trayers::Stopped trayer;
    QVERIFY(trayer.stopped);
    QTemporaryDir home;
    QProcess orvik;
    orvik.setProcessEnvironment(orvikEnvironment(home));
    orvik.start(ORVIK_EXECUTABLE, {});
    QVERIFY(orvik.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(viewableOfSize(dashboardSize).has_value(), 10000);
    QTest::qWait(300);
    screenshot("desktop-no-tray.png");
    Trayers::Tinted tray(0x333333);
    QVERIFY(tray.isReady());
    QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 2, 10000);
    QVERIFY(stopCleanly(orvik));
  }

  // On a panel that names no colour, the glyphs are drawn to stand out from
  // the panel itself: dark on a light one, light on a dark one.
  void iconsStandOutOnAPanelThatNamesNoColour_data() {
    QTest::addColumn<QRgb>("panel");
    QTest::addColumn<bool>("light");
    QTest::newRow("light") << QRgb(0xDCDAD5) << true;
    QTest::newRow("dark") << QRgb(0x333333) << false;
  }
  void iconsStandOutOnAPanelThatNamesNoColour() {
    QFETCH(QRgb, panel);
    QFETCH(bool, light);
    Trayers::Stopped desktops;
    QVERIFY(desktops.stopped);
    Trayers::Tinted trayer(panel);
    QVERIFY(trayer.isReady());
    QTemporaryDir home;
    QProcess orvik;
    orvik.setProcessEnvironment(orvikEnvironment(home));
    orvik.start(ORVIK_EXECUTABLE, {});
    QVERIFY(orvik.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(dockedIcons(), 2, 10000);
    // Each icon has ink that stands well apart from the panel, the right way.
    for (const XWindow& icon : dockedIconList()) {
      QVERIFY(QTest::qWaitFor(
          [&] {
            const QImage picture = grab(icon.frame);
            double darkest = 1, lightest = 0;
            for (int y = 0; y < picture.height(); ++y)
              for (int x = 0; x < picture.width(); ++x) {
                darkest = std::min(darkest, lightness(picture.pixel(x, y)));
                lightest = std::max(lightest, lightness(picture.pixel(x, y)));
              }
            return light ? darkest < 0.3 && lightest <= lightness(panel) + 0.02
                         : lightest > 0.8 && darkest >= lightness(panel) - 0.02;
          },
          5000));
    }
    run("import", {"-display", qEnvironmentVariable("DISPLAY"), "-window", "root", "-crop", "200x28+1080+0", "+repage",
                   screenshotPath(QStringLiteral("tray-%1-panel.png").arg(light ? "light" : "dark"))});
    QVERIFY(stopCleanly(orvik));
  }

 private:
  static void screenshot(const QString& name) {
    run("import", {"-display", qEnvironmentVariable("DISPLAY"), "-window", "root", screenshotPath(name)});
  }
};

QTEST_MAIN(TestTrayHosts)
#include "tst_trayhosts.moc"

#include "platform/fake/Trayers.h"
#include "platform/linux/TrayColourHint.h"
#include "platform/linux/TrayStatusBar.h"
#include "platform/linux/X11Connection.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

QString sourceFile(const QString& relative) { return qEnvironmentVariable("ORVIK_SOURCE_DIR") + "/" + relative; }

// A tray manager that docks nothing: it owns the tray selection, announces
// itself as managers do, and sets a colour hint.
class TestTrayManager {
 public:
  explicit TestTrayManager(const QColor& foreground) : x_(X11Connection::open()) {
    xcb_connection_t* c = x_->connection();
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, x_->root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    setHint(foreground);
    const xcb_atom_t selection = x_->atom(("_NET_SYSTEM_TRAY_S" + QByteArray::number(x_->screenNumber())).constData());
    xcb_set_selection_owner(c, window_, selection, XCB_CURRENT_TIME);
    xcb_client_message_event_t announce{};
    announce.response_type = XCB_CLIENT_MESSAGE;
    announce.format = 32;
    announce.window = x_->root();
    announce.type = x_->atom("MANAGER");
    announce.data.data32[0] = XCB_CURRENT_TIME;
    announce.data.data32[1] = selection;
    announce.data.data32[2] = window_;
    xcb_send_event(c, 0, x_->root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&announce));
    xcb_flush(c);
  }
  // Foreground, error, warning and success; only the first is read.
  void setHint(const QColor& foreground) {
    const QRgba64 f = foreground.rgba64();
    const uint32_t colours[12] = {f.red(), f.green(), f.blue(), 0xFFFF, 0, 0, 0xFFFF, 0xFFFF, 0, 0, 0xFFFF, 0};
    xcb_change_property(x_->connection(), XCB_PROP_MODE_REPLACE, window_, x_->atom("_NET_SYSTEM_TRAY_COLORS"),
                        XCB_ATOM_CARDINAL, 32, 12, colours);
    xcb_flush(x_->connection());
  }

 private:
  std::unique_ptr<X11Connection> x_;  // its end takes the window and the selection with it
  const xcb_window_t window_ = xcb_generate_id(x_->connection());
};

// The desktop portal's settings, played by fake_portal.py on the session bus.
class FakePortal {
 public:
  explicit FakePortal(const QString& scheme) {
    process_.start("/usr/bin/python3", {sourceFile("platform/tests/fake_portal.py"), scheme});
    ready_ = process_.waitForReadyRead(10000);
  }
  ~FakePortal() {
    process_.kill();
    process_.waitForFinished();
    [[maybe_unused]] const bool gone = QTest::qWaitFor([] { return !QDBusConnection::sessionBus().interface()->isServiceRegistered(name); }, 5000);
  }
  bool isReady() const { return ready_; }
  void setScheme(uint scheme) { call("SetScheme", {scheme}); }
  uint asked() { return call("Asked", {}).arguments().value(0).toUInt(); }

 private:
  static constexpr const char* name = "org.freedesktop.portal.Desktop";
  QDBusMessage call(const QString& method, const QVariantList& args) {
    QDBusMessage m = QDBusMessage::createMethodCall(name, "/org/freedesktop/portal/desktop", "org.orvik.TestPortal",
                                                    method);
    m.setArguments(args);
    return QDBusConnection::sessionBus().call(m);
  }
  QProcess process_;
  bool ready_ = false;
};

// An item whose painter notes the colour of each drawing. The tray paints an
// icon (and so calls the painter) once it has docked it, and again after each
// update.
struct PaintedItem {
  std::unique_ptr<StatusItem> item;
  QList<QColor> drawn;
  explicit PaintedItem(TrayStatusBar& bar) : item(bar.addItem("orvik.test")) {
    item->setPainter([this](int px, qreal) {
      drawn << item->foreground();
      QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      return image;
    });
  }
  QColor foreground() const { return item->foreground(); }
  bool lastDrawnIn(const QColor& colour) const { return !drawn.isEmpty() && drawn.last() == colour; }
};

}  // namespace

// Against the headless desktop's tray host.
class TestTrayStatusBar : public QObject {
  Q_OBJECT
 private slots:
  void docksInTheTrayWithItsPainting() {
    TrayStatusBar bar;
    QTRY_VERIFY_WITH_TIMEOUT(bar.isAvailable(), 5000);
    auto item = bar.addItem("orvik.test");
    int painted = 0;
    item->setPainter([&painted](int px, qreal) {
      ++painted;
      QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::white);
      return image;
    });
    // Drawn when the tray paints the icon, at the size it paints it.
    QTRY_VERIFY_WITH_TIMEOUT(painted >= 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!item->geometry().isEmpty(), 5000);
    item->setLength(StatusItem::squareLength);
    QCOMPARE(item->length(), StatusItem::squareLength);
  }

  // An icon docked before the bar was made is its first item's: the same
  // icon, now drawn by the item's painter, without the menu that an XEmbed
  // tray would open on the right click it passes on. A second item is new.
  void theFirstItemTakesOverTheDockedIcon() {
    auto docked = std::make_unique<QSystemTrayIcon>();
    auto menu = std::make_unique<QMenu>();
    docked->setContextMenu(menu.get());
    QImage resting(22, 22, QImage::Format_ARGB32_Premultiplied);
    resting.fill(Qt::black);
    docked->setIcon(QIcon(QPixmap::fromImage(resting)));
    docked->show();
    QSystemTrayIcon* const icon = docked.get();
    // Embedded in the trayer's panel, at the top right.
    QTRY_VERIFY_WITH_TIMEOUT(icon->geometry().x() > 0, 5000);
    const QRect place = icon->geometry();

    TrayStatusBar bar({.menu = std::move(menu), .icon = std::move(docked)});
    PaintedItem first(bar);
    QTRY_VERIFY_WITH_TIMEOUT(!first.drawn.isEmpty(), 5000);
    // The docked icon shows the item's (clear) painting, where it stood.
    QCOMPARE(icon->icon().pixmap(22, 22).toImage().pixelColor(11, 11).alpha(), 0);
    QVERIFY(icon->isVisible());
    QCOMPARE(icon->geometry(), place);
    QCOMPARE(icon->contextMenu(), nullptr);
    PaintedItem second(bar);
    QTRY_VERIFY_WITH_TIMEOUT(!second.drawn.isEmpty(), 5000);
    QVERIFY(second.item->geometry() != place);
  }

  // The pointer reaching the tray's panel (the desktop's trayer, 200 × 28 at
  // the top right), moved by the X server's own pointer: heard only while
  // watched, and only coming from outside the panel. Entries are heard in the
  // order they happen, so the last count shows that the moves between gave none.
  void hearsThePointerReachThePanel() {
    TrayStatusBar bar;
    QTRY_VERIFY_WITH_TIMEOUT(bar.isAvailable(), 5000);
    PaintedItem painted(bar);
    StatusItem& item = *painted.item;
    QTRY_VERIFY_WITH_TIMEOUT(!painted.drawn.isEmpty() && !item.geometry().isEmpty(), 5000);
    QVERIFY(item.seesPanel());
    QSignalSpy entries(&item, &StatusItem::pointerEnteredPanel);
    item.setWatchesPanel(true);
    const QRect icon = item.geometry();
    const QPoint off(640, 400), beside(icon.center().x() < 1180 ? 1260 : 1100, 14);
    const auto move = [](QPoint to) {
      return QProcess::execute("xdotool", {"mousemove", QString::number(to.x()), QString::number(to.y())}) == 0;
    };
    // The panel's window is found once the icon is painted: until then, again.
    QTRY_VERIFY_WITH_TIMEOUT(!entries.isEmpty() || (move(off) && move(beside) && false), 5000);
    QCOMPARE(entries.size(), 1);
    // Onto the icon and back: the pointer never left the panel.
    QVERIFY(move(icon.center()) && move(beside));
    item.setWatchesPanel(false);
    QVERIFY(move(off) && move(beside));
    item.setWatchesPanel(true);
    QVERIFY(move(off) && move(icon.center()));
    QTRY_COMPARE(entries.size(), 2);
    QVERIFY(move(off));
  }

  // The manager's hint wins over the desktop's scheme, and is followed through
  // its changes and a change of manager; each change asks every item to redraw
  // (the test manager docks nothing, so nothing paints here: the drawing in
  // the new colour is shown under trayer below).
  void drawsInTheTrayManagersHint() {
    Trayers::Stopped trayer;
    QVERIFY(trayer.stopped);
    FakePortal portal("2");  // a light desktop: dark glyphs where no hint says otherwise
    QVERIFY(portal.isReady());
    TrayStatusBar bar;
    QSignalSpy redraws(&bar, &TrayStatusBar::foregroundChanged);
    PaintedItem painted(bar);
    QTRY_COMPARE(painted.foreground(), TrayStatusBar::darkGlyphs());
    const QColor light(0xF0, 0xE0, 0xD0), dark(0x10, 0x20, 0x30), other(0x80, 0x90, 0xA0);
    {
      TestTrayManager manager(light);
      QTRY_COMPARE(painted.foreground(), light);
      manager.setHint(dark);
      QTRY_COMPARE(painted.foreground(), dark);
    }
    QTRY_COMPARE(painted.foreground(), TrayStatusBar::darkGlyphs());
    TestTrayManager next(other);
    QTRY_COMPARE(painted.foreground(), other);
    QCOMPARE(redraws.size(), 5);
  }

  // Under a manager without a hint (trayer sets none), the portal's scheme.
  void followsTheDesktopsColourScheme() {
    FakePortal portal("2");
    QVERIFY(portal.isReady());
    TrayStatusBar bar;
    PaintedItem painted(bar);
    QTRY_COMPARE(painted.foreground(), TrayStatusBar::darkGlyphs());
    QTRY_VERIFY_WITH_TIMEOUT(painted.lastDrawnIn(TrayStatusBar::darkGlyphs()), 5000);
    portal.setScheme(1);  // dark: light glyphs
    QTRY_COMPARE(painted.foreground(), TrayStatusBar::lightGlyphs());
    QTRY_VERIFY(painted.lastDrawnIn(TrayStatusBar::lightGlyphs()));
    portal.setScheme(2);
    QTRY_COMPARE(painted.foreground(), TrayStatusBar::darkGlyphs());
    QTRY_VERIFY(painted.lastDrawnIn(TrayStatusBar::darkGlyphs()));
  }

  // Neither the tray nor the desktop says: the glyphs that stand out on the
  // panel's own colour behind the icon, read once the icon is docked.
  void readsThePanelWhereNeitherSays_data() {
    QTest::addColumn<QString>("portal");  // empty: none on the bus
    QTest::addColumn<QRgb>("panel");
    QTest::addColumn<QColor>("glyphs");
    QTest::newRow("light panel, no portal") << QString() << QRgb(0xDCDAD5) << TrayStatusBar::darkGlyphs();
    QTest::newRow("dark panel, no portal") << QString() << QRgb(0x333333) << TrayStatusBar::lightGlyphs();
    QTest::newRow("light panel, a portal that errs") << "error" << QRgb(0xDCDAD5) << TrayStatusBar::darkGlyphs();
    QTest::newRow("dark panel, no preference") << "0" << QRgb(0x333333) << TrayStatusBar::lightGlyphs();
  }
  void readsThePanelWhereNeitherSays() {
    QFETCH(QString, portal);
    QFETCH(QRgb, panel);
    QFETCH(QColor, glyphs);
    Trayers::Stopped desktopsTrayer;
    QVERIFY(desktopsTrayer.stopped);
    Trayers::Tinted trayer(panel);
    QVERIFY(trayer.isReady());
    std::optional<FakePortal> fake;
    if (!portal.isEmpty()) {
      fake.emplace(portal);
      QVERIFY(fake->isReady());
    }
    TrayStatusBar bar;
    PaintedItem painted(bar);
    // Light until the panel is read: most panels are dark.
    QCOMPARE(painted.foreground(), TrayStatusBar::lightGlyphs());
    QTRY_COMPARE_WITH_TIMEOUT(painted.foreground(), glyphs, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(painted.lastDrawnIn(glyphs), 5000);
  }

  // Of the two glyph colours, the one with the higher contrast on the panel.
  void picksTheGlyphsThatStandOut_data() {
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<QColor>("glyphs");
    QTest::newRow("GTK's default grey") << QColor(0xDCDAD5) << TrayStatusBar::darkGlyphs();
    QTest::newRow("white") << QColor(Qt::white) << TrayStatusBar::darkGlyphs();
    QTest::newRow("the light glyphs' own colour") << QColor(0xEEEEEE) << TrayStatusBar::darkGlyphs();
    QTest::newRow("charcoal") << QColor(0x333333) << TrayStatusBar::lightGlyphs();
    QTest::newRow("black") << QColor(Qt::black) << TrayStatusBar::lightGlyphs();
    QTest::newRow("mid grey") << QColor(0x777777) << TrayStatusBar::lightGlyphs();
    QTest::newRow("saturated blue") << QColor(0x3465A4) << TrayStatusBar::lightGlyphs();
    QTest::newRow("yellow") << QColor(0xEDD400) << TrayStatusBar::darkGlyphs();
  }
  void picksTheGlyphsThatStandOut() {
    QFETCH(QColor, panel);
    QFETCH(QColor, glyphs);
    QCOMPARE(TrayStatusBar::glyphsOn(panel), glyphs);
  }

  // The panel is the band along the icon's edges, inside and out; whatever
  // is drawn in the middle (our own glyph) does not count.
  void thePanelIsReadAlongTheIconsEdges() {
    const int w = 32, h = 28;
    QImage image(w, h, QImage::Format_RGB32);  // 32 bits a pixel, blue first in memory
    image.fill(QColor(0x40, 0x50, 0x60));
    const QRect icon(4, 2, 24, 24);
    for (int y = icon.top() + 2; y <= icon.bottom() - 2; ++y)
      for (int x = icon.left() + 2; x <= icon.right() - 2; ++x) image.setPixelColor(x, y, Qt::white);
    image.setPixelColor(0, 0, Qt::red);  // beyond the band: left out
    const auto colour = TrayColourHint::panelColour(image.constBits(), w, h, int(image.bytesPerLine()), icon, 2);
    QVERIFY(colour);
    QCOMPARE(*colour, QColor(0x40, 0x50, 0x60));
    QVERIFY(!TrayColourHint::panelColour(image.constBits(), w, h, int(image.bytesPerLine()), QRect(100, 100, 4, 4), 2));
  }

  // A tray is there while a tray manager owns the selection or a
  // StatusNotifierWatcher is on the bus, and the bar says when that changes.
  void knowsWhetherATrayIsThere() {
    Trayers::Stopped trayer;
    QVERIFY(trayer.stopped);
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString watcher = "org.kde.StatusNotifierWatcher";
    TrayStatusBar bar;
    QSignalSpy changes(&bar, &StatusBar::availableChanged);
    QVERIFY(!bar.isAvailable());
    QVERIFY(bus.registerService(watcher));
    QTRY_VERIFY(bar.isAvailable());
    QCOMPARE(changes.size(), 1);
    {
      TrayStatusBar later;  // finds the watcher that is already there
      QTRY_VERIFY(later.isAvailable());
    }
    QVERIFY(bus.unregisterService(watcher));
    QTRY_VERIFY(!bar.isAvailable());
    QCOMPARE(changes.size(), 2);
    QVERIFY(Trayers::desktop("start-tray"));
    QTRY_VERIFY_WITH_TIMEOUT(bar.isAvailable(), 5000);
    QCOMPARE(changes.size(), 3);
    QVERIFY(Trayers::desktop("stop-tray"));
    QTRY_VERIFY_WITH_TIMEOUT(!bar.isAvailable(), 5000);
  }
};

QTEST_MAIN(TestTrayStatusBar)
#include "tst_traystatusbar.moc"

#include "platform/linux/DesktopEntries.h"
#include "platform/linux/QtMonitors.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11WindowControl.h"
#include "platform/linux/X11WindowLook.h"
#include "platform/linux/X11WindowTrust.h"
#include "platform/linux/X11Workspace.h"
#include "platform/tests/ProbePrograms.h"
#include "platform/tests/XcbRoundTrips.h"

#include <QTest>

// The placer's look against the headless desktop's openbox, beside the same
// look asked of each backend in turn, with the X server's round trips counted.
class TestX11WindowLook : public QObject {
  Q_OBJECT

  ProbeEntries programs_;
  std::unique_ptr<X11Connection> x_ = X11Connection::open();
  DesktopEntries entries_;
  X11WindowTrust trust_{x_.get()};
  X11Workspace workspace_{x_.get(), entries_};
  X11WindowControl control_{x_.get(), entries_};
  QtMonitors monitors_{x_.get()};
  X11WindowLook look_{x_.get(), entries_, trust_, monitors_, control_};
  SeparateWindowLook separate_{&trust_, &monitors_, &workspace_, &control_};

  // The look once the window in front is `w`, its round trips counted.
  std::optional<WindowLook::Seen> lookAt(xcb_window_t w, int& trips) {
    if (!QTest::qWaitFor([&] { return probe::activeWindow() == w; }, 5000)) return std::nullopt;
    xcbcount::watch(x_->connection());
    WindowLook::Seen seen = look_.look();
    trips = xcbcount::roundTrips();
    return seen;
  }
  static void activate(xcb_window_t w) { probe::run("wmctrl", {"-i", "-a", QString::number(w)}); }

 private slots:
  void initTestCase() {
    qunsetenv("WAYLAND_DISPLAY");
    QVERIFY(x_);
  }

  // At rest the look waits on the server once; the same look asked of the
  // backends one by one waits many times (which also shows the count counts).
  void oneRoundTripAWhileTheFocusStays() {
    ProbeProgram quill({"--class", "quill,QuillWindow", "--title", "Draft"});
    QVERIFY(quill.ready());
    activate(quill.window());
    int trips = 0;
    QVERIFY(lookAt(quill.window(), trips));  // the first look learns the atoms and the window manager
    for (int i = 0; i < 3; ++i) {
      const auto seen = lookAt(quill.window(), trips);
      QVERIFY(seen);
      QCOMPARE(trips, 1);
      QVERIFY(xcbcount::requests() > 1);
      QCOMPARE(seen->denial, WindowTrust::Denial::None);
      QVERIFY(seen->front);
      QCOMPARE(seen->front->app.name, QString("Quill"));
      QCOMPARE(seen->front->app.pid, quill.pid());
      QCOMPARE(seen->front->window, WindowControl::WindowId(quill.window()));
      QCOMPARE(seen->front->title, QString("Draft"));
      QCOMPARE(seen->front->frame, probe::outerFrame(*x_, quill.window()));
      QVERIFY(!seen->displays.isEmpty());
      QVERIFY(*seen == separate_.look());
    }
    xcbcount::watch(x_->connection());
    separate_.look();
    QVERIFY2(xcbcount::roundTrips() >= 5, qPrintable(QString::number(xcbcount::roundTrips())));
  }

  // The focus moves: that look waits a second time, for the new window, and
  // sees only it; the next is one wait again. A window that went is not seen.
  void theFocusMoves() {
    ProbeProgram quill({"--class", "quill,QuillWindow", "--title", "Draft"});
    auto lark = std::make_unique<ProbeProgram>(QStringList{"--class", "lark,Lark", "--gtk-app-id", "lark", "--title", "Song"});
    QVERIFY(quill.ready() && lark->ready());
    int trips = 0;
    activate(quill.window());
    QVERIFY(lookAt(quill.window(), trips));
    activate(lark->window());
    auto seen = lookAt(lark->window(), trips);
    QVERIFY(seen && seen->front);
    QCOMPARE(trips, 2);
    QCOMPARE(seen->front->app.name, QString("Lark"));
    QCOMPARE(seen->front->title, QString("Song"));
    QVERIFY(*seen == separate_.look());
    seen = lookAt(lark->window(), trips);
    QCOMPARE(trips, 1);

    const xcb_window_t gone = lark->window();
    lark.reset();
    QVERIFY(QTest::qWaitFor([&] { return probe::activeWindow() != gone; }, 5000));
    activate(quill.window());
    seen = lookAt(quill.window(), trips);
    QVERIFY(seen && seen->front);
    QCOMPARE(seen->front->app.name, QString("Quill"));
    QCOMPARE(look_.look(), separate_.look());
  }

  // In two halves the look sees what it sees in one; a half asked again, or
  // forgotten, leaves no answer behind to be taken for another's. (The server
  // may give this window the id the last test's had: its program is told by
  // its process, not by what was known of that id.)
  void inTwoHalves() {
    ProbeProgram quill({"--class", "quill,QuillWindow", "--title", "Draft"});
    QVERIFY(quill.ready());
    activate(quill.window());
    int trips = 0;
    QVERIFY(lookAt(quill.window(), trips));
    const WindowLook::Seen seen = separate_.look();
    QVERIFY(seen.front);

    look_.ask();
    QCOMPARE(look_.answered(), seen);
    look_.ask();
    look_.ask();
    QCOMPARE(look_.answered(), seen);
    look_.ask();
    look_.forget();
    xcbcount::watch(x_->connection());
    QCOMPARE(look_.look(), seen);
    QCOMPARE(xcbcount::roundTrips(), 1);
    // Answered with nothing asked, it asks.
    QCOMPARE(look_.answered(), seen);
  }
};

QTEST_MAIN(TestX11WindowLook)
#include "tst_x11windowlook.moc"

#include "platform/linux/X11Connection.h"
#include "spices/Lumbra/linux/ProcessCaptureTool.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>

using Mode = CaptureTool::Mode;

namespace {

// The selections sample the pointer as they draw: gestures give each step a moment.
void xdotool(const QStringList& args) { QProcess::execute(QStringLiteral("xdotool"), args); }

// A window of one colour exactly where it is asked to be (no window manager
// frame), which notices when another program grabs the pointer from it: the
// moment a selection begins to listen.
class Target {
 public:
  Target(const QRect& geometry, QRgb colour) : x_(X11Connection::open()), geometry_(geometry) {
    if (!x_) return;
    xcb_connection_t* c = x_->connection();
    window_ = xcb_generate_id(c);
    const uint32_t values[] = {colour & 0xFFFFFFu, 1,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, x_->root(), static_cast<int16_t>(geometry.x()),
                      static_cast<int16_t>(geometry.y()), static_cast<uint16_t>(geometry.width()),
                      static_cast<uint16_t>(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(c, window_);
    xcb_flush(c);
  }
  ~Target() {
    if (!x_) return;
    xcb_destroy_window(x_->connection(), window_);
    xcb_flush(x_->connection());
  }

  // Shown, with the pointer in its middle.
  bool ready() {
    if (!x_) return false;
    xdotool({"mousemove", QString::number(geometry_.center().x()), QString::number(geometry_.center().y())});
    return QTest::qWaitFor(
        [&] {
          poll();
          const auto reply = std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)>(
              xcb_query_pointer_reply(x_->connection(), xcb_query_pointer(x_->connection(), x_->root()), nullptr),
              &std::free);
          return exposed_ && reply && reply->child == window_;
        },
        10000);
  }
  // True once another program has grabbed the pointer while it was here.
  bool grabbedAway() {
    poll();
    return grabbed_;
  }

 private:
  void poll() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_->connection())) {
      const uint8_t type = event->response_type & 0x7F;
      if (type == XCB_EXPOSE) exposed_ = true;
      if (type == XCB_LEAVE_NOTIFY && reinterpret_cast<xcb_leave_notify_event_t*>(event)->mode == XCB_NOTIFY_MODE_GRAB) {
        grabbed_ = true;
      }
      std::free(event);
    }
  }

  std::unique_ptr<X11Connection> x_;
  QRect geometry_;
  xcb_window_t window_ = 0;
  bool exposed_ = false;
  bool grabbed_ = false;
};

// The tool with only one real program to find, and its files in a folder of the test's own.
struct Fixture {
  QTemporaryDir bin, scratch;
  std::unique_ptr<ProcessCaptureTool> tool;
  std::unique_ptr<QSignalSpy> captured, failed, ended;

  explicit Fixture(const QString& program) {
    QFile::link(QStandardPaths::findExecutable(program), bin.filePath(program));
    tool = std::make_unique<ProcessCaptureTool>(std::stop_token(), QStringList{bin.path()}, scratch.path());
    captured = std::make_unique<QSignalSpy>(tool.get(), &CaptureTool::captured);
    failed = std::make_unique<QSignalSpy>(tool.get(), &CaptureTool::failedToStart);
    ended = std::make_unique<QSignalSpy>(tool.get(), &CaptureTool::ended);
  }
  // Starts an interactive run and waits until the program listens to the pointer.
  bool select(Mode mode, Target& target) {
    tool->capture(mode);
    return QTest::qWaitFor([&] { return target.grabbedAway(); }, 20000);
  }
  bool endedWithin(int ms) { return QTest::qWaitFor([&] { return !ended->isEmpty(); }, ms); }
  QImage shot() const { return captured->isEmpty() ? QImage() : captured->first().first().value<QImage>(); }
  // Files left anywhere in the scratch folder.
  QStringList leftovers() const {
    QStringList files;
    QDirIterator it(scratch.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
  }
};

bool allOf(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFFu) != (colour & 0xFFFFFFu)) return false;
    }
  }
  return true;
}

void programs() {
  QTest::addColumn<QString>("program");
  QTest::newRow("maim") << "maim";
  QTest::newRow("scrot") << "scrot";
}

}  // namespace

// maim (with slop) and scrot on the headless desktop, driven by xdotool.
class TestCaptureDesktop : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    for (const char* program : {"maim", "scrot", "xdotool"}) {
      QVERIFY2(!QStandardPaths::findExecutable(program).isEmpty(), program);
    }
  }

  void takesTheWholeScreenWithoutThePointer_data() { programs(); }
  void takesTheWholeScreenWithoutThePointer() {
    QFETCH(QString, program);
    Target target({100, 100, 200, 200}, 0xFFFFFF);
    QVERIFY(target.ready());
    Fixture f(program);
    f.tool->capture(Mode::Screen);
    QVERIFY(f.endedWithin(20000));
    const QImage shot = f.shot();
    QCOMPARE(shot.size(), QSize(1280, 800));
    // The pointer rests in the white window's middle, and is not in the picture.
    QVERIFY(allOf(shot.copy(180, 180, 40, 40), 0xFFFFFF));
    QCOMPARE(f.leftovers(), QStringList());
  }

  void takesARegionByADrag_data() { programs(); }
  void takesARegionByADrag() {
    QFETCH(QString, program);
    Target target({300, 200, 400, 300}, 0x3366CC);
    QVERIFY(target.ready());
    Fixture f(program);
    QVERIFY(f.select(Mode::Region, target));
    xdotool({"mousedown", "1", "sleep", "0.2", "mousemove", "600", "430", "sleep", "0.2", "mouseup", "1"});
    QVERIFY(f.endedWithin(20000));
    const QImage shot = f.shot();
    // From (500, 350) to (600, 430); slop adds a pixel or two at the edges.
    QVERIFY2(shot.width() >= 100 && shot.width() <= 102 && shot.height() >= 80 && shot.height() <= 82,
             qPrintable(QStringLiteral("%1x%2").arg(shot.width()).arg(shot.height())));
    QVERIFY(allOf(shot, 0x3366CC));
    QCOMPARE(f.leftovers(), QStringList());
  }

  void takesAWindowByAClick_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("gesture");
    const QStringList click{"mousedown", "1", "sleep", "0.2", "mouseup", "1"};
    QTest::newRow("maim, a click") << "maim" << click;
    // A drag picks the window too: only a window is asked for.
    QTest::newRow("maim, a drag") << "maim"
                                  << QStringList{"mousedown", "1", "sleep", "0.2", "mousemove", "650", "450",
                                                 "sleep", "0.2", "mouseup", "1"};
    QTest::newRow("scrot, a click") << "scrot" << click;
  }
  void takesAWindowByAClick() {
    QFETCH(QString, program);
    QFETCH(QStringList, gesture);
    Target target({300, 200, 400, 300}, 0x22AA44);
    QVERIFY(target.ready());
    Fixture f(program);
    QVERIFY(f.select(Mode::Window, target));
    xdotool(gesture);
    QVERIFY(f.endedWithin(20000));
    const QImage shot = f.shot();
    QCOMPARE(shot.size(), QSize(400, 300));
    QVERIFY(allOf(shot, 0x22AA44));
    QCOMPARE(f.leftovers(), QStringList());
  }

  void escapeCancels_data() { programs(); }
  void escapeCancels() {
    QFETCH(QString, program);
    Target target({300, 200, 400, 300}, 0x808080);
    QVERIFY(target.ready());
    Fixture f(program);
    QVERIFY(f.select(Mode::Region, target));
    // The keyboard is taken a moment after the pointer: press until it is heard.
    for (int i = 0; i < 20 && f.ended->isEmpty(); ++i) {
      xdotool({"key", "Escape"});
      f.endedWithin(500);
    }
    QCOMPARE(f.ended->count(), 1);
    QCOMPARE(f.captured->count(), 0);
    QCOMPARE(f.failed->count(), 0);
    QCOMPARE(f.leftovers(), QStringList());
  }
};

QTEST_GUILESS_MAIN(TestCaptureDesktop)
#include "tst_capturedesktop.moc"

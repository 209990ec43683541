#pragma once

#include "platform/linux/X11Connection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// A private $XDG_DATA_HOME whose one desktop entry names the probe window's
// program (class OrvikProbe) "Probe Editor". Set for the whole process.
struct ProbeDataHome {
  QTemporaryDir dir;
  ProbeDataHome() {
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    QDir().mkpath(dir.filePath("applications"));
    QFile entry(dir.filePath("applications/orvik-probe.desktop"));
    if (entry.open(QIODevice::WriteOnly)) {
      entry.write("[Desktop Entry]\nType=Application\nName=Probe Editor\nStartupWMClass=OrvikProbe\n");
    }
  }
};

// Another program copying with xclip: it serves the selection until another
// owner takes it, and is stopped when this goes.
struct Xclip {
  QProcess process;
  explicit Xclip(const QStringList& args, const QByteArray& input = {}) {
    process.start("xclip", args);
    if (!input.isNull()) {
      process.write(input);
      process.closeWriteChannel();
    }
  }
  ~Xclip() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
  }
  // What the clipboard gives another program now. Our process may be the owner,
  // so the event loop runs while xclip reads.
  static QString read() {
    QProcess reader;
    reader.start("xclip", {"-o", "-selection", "clipboard"});
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 5000)) return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
  }
};

// A window of the test itself with a chosen WM_CLASS, shown and made active, so
// the test is "the program in front". click() presses it through the X server,
// as a user would, which also gives Qt a current X time (a selection can only
// be taken with a time later than its owner's).
class ProbeWindow : public QWindow {
 public:
  ProbeWindow(const QByteArray& instance, const QByteArray& className) {
    resize(120, 80);
    create();
    // Any client may set another's properties: a connection of its own will do.
    const auto x = X11Connection::open();
    if (!x) return;
    const QByteArray value = instance + '\0' + className + '\0';
    xcb_change_property(x->connection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()),
                        XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, static_cast<uint32_t>(value.size()),
                        value.constData());
    xcb_flush(x->connection());
    show();
    requestActivate();
  }

  // True once the X server's click has reached the window.
  bool click() {
    // A click sent before the window manager has mapped and placed the window
    // lands on whatever is there instead: wait for it, and try again if lost.
    if (!QTest::qWaitForWindowExposed(this)) return false;
    const int before = presses_;
    for (int attempt = 0; attempt < 3; ++attempt) {
      raise();
      requestActivate();
      QProcess::execute("xdotool", {"mousemove", "--window", QString::number(winId()), "20", "20", "click", "1"});
      if (QTest::qWaitFor([&] { return presses_ > before; }, 2000)) return true;
    }
    return false;
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses_; }

 private:
  int presses_ = 0;
};

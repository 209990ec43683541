#pragma once

#include "platform/WindowControl.h"
#include "platform/linux/X11Connection.h"
#include "platform/tests/TestFiles.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Another program's windows (probeprogram, built beside the tests), mapped by
// the window manager before the constructor returns. They go with it.
class ProbeProgram {
 public:
  explicit ProbeProgram(const QStringList& args, int windows = 1) : count_(windows) {
    process_.start(QStringLiteral(PROBE_PROGRAM), args + QStringList{"--windows", QString::number(windows)});
    while (windows_.size() < windows && process_.waitForReadyRead(5000)) {
      while (process_.canReadLine()) windows_ << process_.readLine().trimmed().toUInt();
    }
  }
  ~ProbeProgram() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(2000)) process_.kill(), process_.waitForFinished();
  }
  bool ready() const { return windows_.size() == count_; }
  xcb_window_t window(int i = 0) const { return windows_.value(i); }
  qint64 pid() const { return process_.processId(); }

 private:
  int count_;
  QProcess process_;
  QList<xcb_window_t> windows_;
};

// Desktop entries for two probe programs in a private $XDG_DATA_DIRS, set for
// the whole process: "Quill" (org.example.Quill, found by its StartupWMClass,
// for --class quill,QuillWindow) and "Lark" (lark, for --gtk-app-id lark).
struct ProbeEntries {
  QTemporaryDir dir;
  ProbeEntries() {
    writeFile(dir.filePath("applications/org.example.Quill.desktop"),
              "[Desktop Entry]\nType=Application\nName=Quill\nStartupWMClass=QuillWindow\n");
    writeFile(dir.filePath("applications/lark.desktop"), "[Desktop Entry]\nType=Application\nName=Lark\n");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.path()));
  }
};

// Tools that read the desktop on their own, independent of the code under test.
namespace probe {

inline QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(5000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// WM_STATE as xprop reads it: "Normal", "Iconic" or "" when not set.
inline QString wmState(xcb_window_t w) {
  const QString out = run("xprop", {"-id", QString::number(w), "WM_STATE"});
  const qsizetype at = out.indexOf("window state: ");
  return at < 0 ? QString() : out.mid(at + 14).section(u'\n', 0, 0).trimmed();
}

// The outer frame of a client in root coordinates: the window manager's frame
// around it (the top-level window holding it), found by walking up the tree.
inline QRect outerFrame(X11Connection& x, xcb_window_t w) {
  xcb_connection_t* c = x.connection();
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree) return {};
    const xcb_window_t parent = tree->parent;
    free(tree);
    if (parent == x.root()) break;
    w = parent;
  }
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
  if (!g) return {};
  const QRect frame(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
  free(g);
  return frame;
}

// Asks for a frame, and waits for the window manager's answer.
inline bool placed(WindowControl& control, xcb_window_t w, const QRect& frame) {
  QSignalSpy settled(&control, &WindowControl::frameSettled);
  return control.setFrame(w, frame) && settled.wait(5000) && settled.last().value(0) == WindowControl::WindowId(w);
}

// _NET_ACTIVE_WINDOW as xprop reads it; 0 when none.
inline xcb_window_t activeWindow() {
  const QString out = run("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
  return out.section(u'#', 1).trimmed().toUInt(nullptr, 16);
}

}  // namespace probe

// The headless desktop's one monitor split in two with xrandr, the right half
// the primary (the panel stands on it); put back as it was when this goes,
// pass or fail.
struct TwoMonitors {
  static QStringList screenNames() {
    QStringList names;
    for (const QScreen* s : QGuiApplication::screens()) names << s->name();
    return names;
  }
  bool ready = false;
  TwoMonitors() {
    probe::run("xrandr", {"--setmonitor", "left", "640/169x800/212+0+0", "screen"});
    probe::run("xrandr", {"--setmonitor", "*right", "640/169x800/212+640+0", "none"});
    ready = QTest::qWaitFor([] { return screenNames().size() == 2 && QGuiApplication::primaryScreen()->name() == "right"; },
                            5000);
  }
  ~TwoMonitors() {
    probe::run("xrandr", {"--delmonitor", "right"});
    probe::run("xrandr", {"--delmonitor", "left"});
    if (!QTest::qWaitFor([] { return screenNames() == QStringList{"screen"}; }, 5000))
      qWarning("the headless desktop's monitor did not come back");
  }
};

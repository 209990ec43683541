#pragma once

#include "kit/testing/RealProgram.h"

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtGui/qwindowdefs.h>

// Drags on the real X server for the desktop tests: the pointer driven by
// xdotool, and the other program of a drag (drag_partner, DragPartner.cpp).
namespace DragRig {

using RealProgram::run;

// The client window's own frame on the root, as xwininfo reports it.
inline QRect onScreen(WId window) {
  const QString info = run("xwininfo", {"-id", QString::number(window)});
  const auto field = [&](const char* name) {
    const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)));
    return re.match(info).captured(1).toInt();
  };
  return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

inline WId activeWindow() {
  const QString root = run("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
  return root.section(u'#', 1).trimmed().toULong(nullptr, 16);
}

// Drives the real pointer through the X server, a step at a time, while this
// process's event loop keeps answering the drag protocol.
inline bool pointer(const QStringList& steps) {
  QProcess xdotool;
  xdotool.start("xdotool", steps);
  return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000) &&
         xdotool.exitCode() == 0;
}

// Pressed at `from`, moved to `to` in steps a person's hand would take, let go.
inline QStringList dragSteps(QPoint from, QPoint to) {
  QStringList steps{"mousemove", QString::number(from.x()), QString::number(from.y()), "sleep", "0.2", "mousedown",
                    "1"};
  for (int i = 1; i <= 8; ++i) {
    const QPoint at = from + (to - from) * i / 8;
    steps << "sleep" << "0.1" << "mousemove" << QString::number(at.x()) << QString::number(at.y());
  }
  steps << "sleep" << "0.4" << "mousemove" << QString::number(to.x() + 1) << QString::number(to.y()) << "sleep"
        << "0.4" << "mouseup" << "1" << "sleep" << "0.2";
  return steps;
}

// The other program: a window of its own, then what it says.
class Partner {
 public:
  Partner(const QString& program, const QStringList& args) {
    process_.start(program, args);
    window_ = awaitLine("ready ").toULongLong();
  }
  ~Partner() {
    process_.kill();
    process_.waitForFinished();
  }
  WId window() const { return window_; }
  // The rest of the last line it printed that starts with `prefix`.
  QString line(const QString& prefix) {
    lines_ += QString::fromUtf8(process_.readAllStandardOutput());
    QString found;
    for (const QString& l : lines_.split(u'\n')) {
      if (l.startsWith(prefix)) found = l.mid(prefix.size());
    }
    return found;
  }
  // Nothing when it says nothing of the kind within `ms`.
  QString awaitLine(const QString& prefix, int ms = 10000) {
    if (!QTest::qWaitFor([&] { return !line(prefix).isEmpty(); }, ms)) return {};
    return line(prefix);
  }
  // Made the active window, as a program the user works in.
  bool activate() {
    return QTest::qWaitFor(
        [&] {
          if (activeWindow() == window_) return true;
          run("xdotool", {"windowactivate", QString::number(window_)});
          return false;
        },
        5000);
  }

 private:
  QProcess process_;
  QString lines_;
  WId window_ = 0;
};

}  // namespace DragRig

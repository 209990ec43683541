#pragma once

#include "platform/linux/X11Connection.h"

#include <QProcess>
#include <QTest>
#include <QWindow>

// A window of the test itself with a chosen WM_CLASS, shown and made active, so
// the test is "the program in front". click() presses it through the X server,
// as a user would, which also gives Qt a current X time (a selection can only
// be taken with a time later than its owner's).
class ProbeWindow : public QWindow {
 public:
  ProbeWindow(const QByteArray& instance, const QByteArray& className) {
    resize(120, 80);
    create();
    X11Connection* x = X11Connection::shared();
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
    const int before = presses_;
    QProcess::execute("xdotool", {"mousemove", "--window", QString::number(winId()), "20", "20", "click", "1"});
    return QTest::qWaitFor([&] { return presses_ > before; }, 5000);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses_; }

 private:
  int presses_ = 0;
};

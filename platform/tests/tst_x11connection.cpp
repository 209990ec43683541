#include "platform/linux/X11Connection.h"

#include <QTest>

// Against the headless desktop's X server and openbox.
class TestX11Connection : public QObject {
  Q_OBJECT
 private slots:
  void findsTheWindowManager() {
    auto x = X11Connection::open();
    QVERIFY(x);
    QVERIFY(x->root() != 0);
    QVERIFY(x->windowManagerCheck().has_value());
    QVERIFY(x->atom("_NET_ACTIVE_WINDOW") != XCB_ATOM_NONE);
  }

  void noServerGivesNothing() { QVERIFY(!X11Connection::open(":4242")); }
};

QTEST_GUILESS_MAIN(TestX11Connection)
#include "tst_x11connection.moc"

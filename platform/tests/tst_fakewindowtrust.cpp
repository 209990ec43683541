#include "platform/fake/FakeWindowTrust.h"

#include <QTest>

class TestFakeWindowTrust : public QObject {
  Q_OBJECT
 private slots:
  void answersAsSetAndCountsQueries() {
    FakeWindowTrust trust;
    QVERIFY(!trust.isTrusted());
    trust.setTrusted(true);
    QVERIFY(trust.isTrusted());
    trust.setDenial(WindowTrust::Denial::Wayland);
    QCOMPARE(trust.denial(), WindowTrust::Denial::Wayland);
    QCOMPARE(trust.queries(), 3);
  }
};

QTEST_GUILESS_MAIN(TestFakeWindowTrust)
#include "tst_fakewindowtrust.moc"

#include "spices/Drummet/Finding.h"

#include <QTest>

class TestFinding : public QObject {
  Q_OBJECT
 private slots:
  void kindsByRawValue_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("kind");  // -1: none
    QTest::newRow("cache") << "Cache" << int(Finding::Kind::Cache);
    QTest::newRow("large file") << "Large file" << int(Finding::Kind::Large);
    QTest::newRow("left behind") << "Left behind" << int(Finding::Kind::Leftover);
    QTest::newRow("another case") << "cache" << -1;
    QTest::newRow("a space more") << "Large file " << -1;
    QTest::newRow("empty") << "" << -1;
  }
  void kindsByRawValue() {
    QFETCH(QString, raw);
    QFETCH(int, kind);
    const auto parsed = Finding::kindFromRawValue(raw);
    QCOMPARE(parsed ? int(*parsed) : -1, kind);
    if (parsed) QCOMPARE(Finding::rawValue(*parsed), raw);
  }

  void kindsInDeclarationOrder() {
    QCOMPARE(Finding::allKinds(), (QList{Finding::Kind::Cache, Finding::Kind::Large, Finding::Kind::Leftover}));
  }

  // Made fresh and chosen; equal only field for field, id included.
  void aNewFindingIsItsOwn() {
    const Files::Item item{"/home/tea/.cache/a b", "/home/tea/.cache"};
    const Finding a(Finding::Kind::Cache, item, 30, "Cache for a b");
    const Finding b(Finding::Kind::Cache, item, 30, "Cache for a b");
    QVERIFY(a.selected);
    QVERIFY(a != b);
    Finding c = a;
    QCOMPARE(c, a);
    c.selected = false;
    QVERIFY(c != a);
    QCOMPARE(a.name(), "a b");
    QCOMPARE(a.url, QUrl::fromLocalFile("/home/tea/.cache/a b"));
  }

  // The path keeps its bytes; only what is shown is decoded.
  void aNameThatIsNotUtf8KeepsItsBytes() {
    const Finding f(Finding::Kind::Large, Files::Item{"/home/tea/movie\xff.mkv", "/home/tea"}, 300, "In Videos");
    QCOMPARE(f.item.path, "/home/tea/movie\xff.mkv");
    QCOMPARE(f.url.toEncoded(), "file:///home/tea/movie%FF.mkv");
    QCOMPARE(f.name(), QStringLiteral("movie\uFFFD.mkv"));
  }
};

QTEST_GUILESS_MAIN(TestFinding)
#include "tst_finding.moc"

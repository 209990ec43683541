#include "spices/Brumel/HexColour.h"

#include <QTest>

class TestHexColour : public QObject {
  Q_OBJECT
 private slots:
  void parses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");  // invalid: none
    const QColor none;
    QTest::newRow("#FA0") << "#FA0" << QColor(0xFF, 0xAA, 0x00);
    QTest::newRow("#fa0, lower case") << "#fa0" << QColor(0xFF, 0xAA, 0x00);
    QTest::newRow("blanks and line breaks around") << " \n#FA0\t\n" << QColor(0xFF, 0xAA, 0x00);
    QTest::newRow("#1e90ff") << "#1e90ff" << QColor(0x1E, 0x90, 0xFF);
    QTest::newRow("#1E90FF") << "#1E90FF" << QColor(0x1E, 0x90, 0xFF);
    QTest::newRow("mixed case") << "#1e90Ff" << QColor(0x1E, 0x90, 0xFF);
    QTest::newRow("black") << "#000000" << QColor(0, 0, 0);
    QTest::newRow("four digits") << "#1234" << none;
    QTest::newRow("five digits") << "#12345" << none;
    QTest::newRow("seven digits") << "#1234567" << none;
    QTest::newRow("no number sign") << "1e90ff" << none;
    QTest::newRow("second number sign") << "##1e90ff" << none;
    QTest::newRow("number sign among three") << "#ab#" << none;
    QTest::newRow("space after the sign") << "# FA0" << none;
    QTest::newRow("non-digits") << "#12G45Z" << none;
    QTest::newRow("0x prefix") << "#0x1e90" << none;
    QTest::newRow("sign") << "#-1e90f" << none;
    QTest::newRow("plus sign") << "#+1e90f" << none;
    QTest::newRow("inner blank") << "#1e 90f" << none;
    QTest::newRow("full-width digits") << "#\uFF11\uFF12\uFF13" << none;
    QTest::newRow("digit with a combining mark") << "#fa0\u0301" << none;
    QTest::newRow("three with a mark on one: not three") << "#fa\u03010" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("only the sign") << "#" << none;
  }
  void parses() {
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const auto parsed = HexColour::fromHexString(text);
    QCOMPARE(parsed.has_value(), colour.isValid());
    if (colour.isValid()) {
      QCOMPARE(parsed->rgba(), colour.rgba());
      QCOMPARE(parsed->spec(), QColor::Rgb);
    }
    HexColour singleton;
    QCOMPARE(singleton.parse(text).isValid(), colour.isValid());
  }
};

QTEST_GUILESS_MAIN(TestHexColour)
#include "tst_hexcolour.moc"

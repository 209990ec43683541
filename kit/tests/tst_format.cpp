#include "kit/Format.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

class TestFormat : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  void byteCount_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("expected");
    const int memory = int(ByteStyle::Memory);
    const int file = int(ByteStyle::File);
    const int mg = int(ByteUnits(ByteUnit::MB | ByteUnit::GB));
    const int all = int(allByteUnits);
    constexpr qint64 KiB = 1024, MiB = KiB * 1024, GiB = MiB * 1024;
    QTest::newRow("zero in megabytes") << qint64(0) << memory << mg << "0 MB";
    QTest::newRow("below the smallest unit") << 512 * KiB << memory << mg << "0.5 MB";
    QTest::newRow("a few bytes round to nothing") << qint64(100) << memory << mg << "0 MB";
    QTest::newRow("whole megabyte") << MiB << memory << mg << "1 MB";
    QTest::newRow("one decimal for megabytes") << 3 * MiB / 2 << memory << mg << "1.5 MB";
    QTest::newRow("under a gigabyte stays megabytes") << 1000 * MiB << memory << mg << "1000 MB";
    QTest::newRow("rounding up reaches the next unit") << GiB - 1 << memory << mg << "1 GB";
    QTest::newRow("whole gigabytes drop the decimals") << 16 * GiB << memory << mg << "16 GB";
    QTest::newRow("two decimals for gigabytes") << 16303908 * KiB << memory << mg << "15.55 GB";
    QTest::newRow("no terabytes when not allowed") << 2048 * GiB << memory << mg << "2048 GB";
    QTest::newRow("negative") << -3 * MiB / 2 << memory << mg << "-1.5 MB";
    QTest::newRow("largest count") << std::numeric_limits<qint64>::max() << memory << mg << "8589934592 GB";
    QTest::newRow("smallest count") << std::numeric_limits<qint64>::min() << memory << mg << "-8589934592 GB";
    QTest::newRow("file style is decimal") << qint64(1500000) << file << mg << "1.5 MB";
    QTest::newRow("file style gigabytes") << qint64(999950000000) << file << mg << "999.95 GB";
    QTest::newRow("one byte") << qint64(1) << file << all << "1 byte";
    QTest::newRow("bytes") << qint64(999) << file << all << "999 bytes";
    QTest::newRow("kilobytes are whole") << qint64(1499) << file << all << "1 KB";
    QTest::newRow("terabytes") << qint64(2500000000000) << file << all << "2.5 TB";
    QTest::newRow("no units means all") << qint64(2000) << file << 0 << "2 KB";
  }
  void byteCount() {
    QFETCH(qint64, bytes);
    QFETCH(int, style);
    QFETCH(int, units);
    QFETCH(QString, expected);
    QCOMPARE(formatByteCount(bytes, ByteStyle(style), ByteUnits::fromInt(units)), expected);
  }

  void byteCountFollowsTheLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = formatByteCount(3 * 1024 * 1024 / 2, ByteStyle::Memory, ByteUnit::MB);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(text, QString("1,5 MB"));
  }

  void percent_data() {
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("expected");
    QTest::newRow("truncated, not rounded") << 0.378 << 37;
    QTest::newRow("0.29 is not 28") << 0.29 << 29;
    QTest::newRow("0.57 is not 56") << 0.57 << 57;
    QTest::newRow("just under a whole percent") << 0.999 << 99;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("one") << 1.0 << 100;
    QTest::newRow("above one is kept") << 1.25 << 125;
    QTest::newRow("tiny") << 0.0099 << 0;
    QTest::newRow("negative") << -0.5 << 0;
    QTest::newRow("not a number") << std::nan("") << 0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0;
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << 0;
    QTest::newRow("beyond int") << 1e300 << std::numeric_limits<int>::max();
  }
  void percent() {
    QFETCH(double, share);
    QFETCH(int, expected);
    QCOMPARE(wholePercent(share), expected);
  }
};

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"

#include "spices/Zandor/DeviceRows.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

// A list written as ids, "*" marking the default: "1 2* 3".
QList<AudioDevice> devices(const QString& text) {
  QList<AudioDevice> out;
  for (QString word : text.split(' ', Qt::SkipEmptyParts)) {
    const bool isDefault = word.endsWith('*');
    if (isDefault) word.chop(1);
    out.append({word.toUInt(), "Device " + word, false, "USB", isDefault});
  }
  return out;
}

QString marks(const QList<AudioDevice>& list) {
  QStringList words;
  for (const AudioDevice& d : list) words << QString::number(d.id) + (d.isDefault ? "*" : "");
  return words.join(' ');
}

}  // namespace

class TestDeviceRows : public QObject {
  Q_OBJECT
 private slots:
  // Each change keeps the rows of the devices that stay, and touches only
  // what it must: `resets` says whether it had to start over.
  void keepsRowsByDevice_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("resets");
    QTest::newRow("a device plugged in first") << "1 2 3" << "4 1 2 3" << false;
    QTest::newRow("one unplugged") << "1 2 3" << "1 3" << false;
    QTest::newRow("the default moves") << "1* 2 3" << "1 2* 3" << false;
    QTest::newRow("reordered") << "1 2 3" << "3 1 2" << false;
    QTest::newRow("reversed, one gone, one new") << "1 2 3 4" << "5 4 2 1" << false;
    QTest::newRow("all gone") << "1 2" << "" << false;
    QTest::newRow("from nothing") << "" << "1 2" << false;
    QTest::newRow("an id twice: nothing to key by") << "1 2" << "2 2" << true;
  }
  void keepsRowsByDevice() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, resets);
    DeviceRows rows;
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    rows.setDevices(devices(before));
    QList<std::pair<QPersistentModelIndex, quint32>> kept;
    for (int i = 0; i < rows.rowCount(); ++i) kept.append({QPersistentModelIndex(rows.index(i)), rows.devices()[i].id});
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&rows, &DeviceRows::devicesChanged);

    rows.setDevices(devices(after));
    QCOMPARE(marks(rows.devices()), after);
    QCOMPARE(rows.count(), devices(after).size());
    QCOMPARE(reset.size(), resets ? 1 : 0);
    QCOMPARE(changed.size(), 1);
    if (resets) return;
    // A row that stays is the same row, now holding its device's new entry.
    for (const auto& entry : kept) {
      const QPersistentModelIndex& index = entry.first;
      const auto id = entry.second;  // a plain variable: clang 14 cannot capture a structured binding
      if (!index.isValid()) {
        const auto next = devices(after);
        QVERIFY(std::none_of(next.begin(), next.end(), [id](const AudioDevice& d) { return d.id == id; }));
        continue;
      }
      const auto device = index.data(DeviceRows::DeviceRole).value<AudioDevice>();
      QCOMPARE(device.id, id);
      QCOMPARE(device, devices(after).at(index.row()));
    }
  }

  void theSameListChangesNothing() {
    DeviceRows rows;
    rows.setDevices(devices("1 2*"));
    QSignalSpy changed(&rows, &DeviceRows::devicesChanged);
    QSignalSpy data(&rows, &QAbstractItemModel::dataChanged);
    rows.setDevices(devices("1 2*"));
    QCOMPARE(changed.size() + data.size(), 0);
  }

  // From QML the list arrives as variants; anything not a device is left out.
  void takesVariantsOfDevicesOnly() {
    DeviceRows rows;
    const QList<AudioDevice> list = devices("7 8*");
    rows.setDeviceList({QVariant::fromValue(list[0]), QString("7"), QVariant(), QVariant::fromValue(list[1])});
    QCOMPARE(marks(rows.devices()), QString("7 8*"));
    QCOMPARE(rows.deviceList().size(), 2);
    QCOMPARE(rows.roleNames().value(DeviceRows::DeviceRole), QByteArray("device"));
  }
};

QTEST_GUILESS_MAIN(TestDeviceRows)
#include "tst_devicerows.moc"

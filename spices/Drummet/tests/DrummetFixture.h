#pragma once

#include "kit/Context.h"
#include "kit/testing/ManualClock.h"
#include "platform/fake/FakeFiles.h"
#include "spices/Drummet/DrummetSpice.h"
#include "spices/Drummet/testing/FakeScanSource.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

inline constexpr qint64 MB = 1000 * 1000;

inline Finding found(Finding::Kind kind, const char* path, qint64 bytes) {
  return Finding(kind, Files::Item{QByteArray("/home/tea/") + path, "/home/tea"}, bytes, QStringLiteral("why"));
}
inline QList<Files::Item> itemsOf(const QList<Finding>& findings) {
  QList<Files::Item> items;
  for (const Finding& f : findings) items << f.item;
  return items;
}

// A clean-up spice on a scan that finishes when the test says and an
// in-memory Trash; both finish on threads of their own.
struct DrummetFixture {
  ManualClock clock;
  FakeFiles files;
  Context context{&clock, nullptr, nullptr, Desktop{.files = &files}};
  std::shared_ptr<FakeScanSource> source = std::make_shared<FakeScanSource>();
  std::unique_ptr<DrummetSpice> spice =
      std::make_unique<DrummetSpice>(context, std::make_unique<SharedScanSource>(source));

  // The next run's result: scans, lets that run finish, waits for it.
  void scanned(const QList<Finding>& findings) {
    const int run = source->started();
    source->script(findings);
    spice->scan();
    deliver(run);
  }
  // Lets a started run finish and waits until its delivery has changed
  // something (findings, or whether a scan runs).
  void deliver(int run) {
    QSignalSpy findings(spice.get(), &DrummetSpice::findingsChanged);
    QSignalSpy scanning(spice.get(), &DrummetSpice::isScanningChanged);
    source->finish(run);
    QVERIFY(QTest::qWaitFor([&] { return findings.count() + scanning.count() > 0; }));
  }
  // Moves what is chosen and takes the Trash's answer.
  void cleared() {
    spice->clear();
    files.finish();
    QCoreApplication::processEvents();
  }
  QList<QByteArray> paths() const {
    QList<QByteArray> out;
    for (const Finding& f : spice->findings()) out << f.item.path;
    return out;
  }
};
